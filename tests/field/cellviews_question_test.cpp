// The clue cell view: the layout per separation position, the arrows per
// direction, the arrow colour, the equal font size of two clues and the tap.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "field/QuestionCellFontSizeFitter.h"
#include "frame/MetagameEvents.h"
#include "platform/ui/Graphic.h"
#include "tests/look/CellViewsFixture.h"

namespace Crosswords::Testing {
namespace {

using Dir = Model::QuestionDirection;

// "line one+line two" style clue texts with the given number of lines.
std::string Lines(int count, const std::string& word) {
    // The "+" marks a line break in a clue text, so `Lines(3, "low")` gives "low+low+low", which
    // is three lines. A count below 1 still gives one line.
    std::string text = word;
    for (int i = 1; i < count; ++i) text += "+" + word;
    return text;
}

class ClueCellViewTest : public CellViewsFixture {
protected:
    // The keys equal the names of the layout objects, which lets a test use a key as the prefix of
    // the text children, as in "TwoMiddleText1".
    static std::map<std::string, Engine::GameObject*> Layouts(QuestionCellElement* v) {
        return {{"OneQuestion", v->OneQuestion},     {"TwoAbove1Div4", v->TwoAbove1Div4},
                {"TwoAbove1Div3", v->TwoAbove1Div3}, {"TwoMiddle", v->TwoMiddle},
                {"TwoBelow1Div3", v->TwoBelow1Div3}, {"TwoBelow1Div4", v->TwoBelow1Div4}};
    }
    static std::map<std::string, Engine::GameObject*> Arrows(QuestionCellElement* v) {
        return {{"RightMiddle", v->RightMiddleArrow}, {"RightTop", v->RightTopArrow},
                {"RightBottom", v->RightBottomArrow}, {"UpRight", v->UpRightArrow},
                {"DownRight", v->DownRightArrow},     {"RightDown", v->RightDownArrow},
                {"Down", v->DownArrow},               {"LeftDown", v->LeftDownArrow}};
    }
    // Returns a set, so the order of the objects does not matter and a failed comparison prints
    // the names that differ. `ActiveSelf` reads the object's own switch, whatever its parents'
    // state.
    static std::set<std::string> ActiveOf(const std::map<std::string, Engine::GameObject*>& objects) {
        std::set<std::string> active;
        for (const auto& [name, object] : objects)
            if (object->ActiveSelf()) active.insert(name);
        return active;
    }
};

TEST_F(ClueCellViewTest, OneClueShowsItsTextWithLineBreaks) {
    ClueCellModel model;
    model.Add("Adult+female", Dir::RightDown);
    QuestionCellElement* view = ClueView();
    view->SetQuestionCell(model.Cell.get());

    EXPECT_EQ(view->QuestionCell, model.Cell.get());
    EXPECT_EQ(ActiveOf(Layouts(view)), std::set<std::string>{"OneQuestion"});
    EXPECT_EQ(view->OneQuestionText->GetText(), "Adult\nfemale");
    // A fitter evens out two texts, so a single clue gets none.
    EXPECT_EQ(view->Fitter(), nullptr);
}

TEST_F(ClueCellViewTest, TwoCluesUseTheLayoutOfTheirSeparationPosition) {
    struct Case {
        int TopLines, BottomLines;
        const char* Layout;
    };
    // The separation line moves towards the clue with fewer lines. Equal counts keep it in the
    // middle, a difference of one puts it at a third and a difference of two at a quarter: 1 over
    // 3 gives `TwoAbove1Div4`, 3 over 1 gives `TwoBelow1Div4`.
    const std::vector<Case> cases = {
        {1, 1, "TwoMiddle"},     {1, 2, "TwoAbove1Div3"}, {1, 3, "TwoAbove1Div4"},
        {2, 1, "TwoBelow1Div3"}, {2, 2, "TwoMiddle"},     {3, 1, "TwoBelow1Div4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.TopLines) + " over " + std::to_string(c.BottomLines));
        // The Down clue is the bottom one although it comes first.
        ClueCellModel model;
        model.Add(Lines(c.BottomLines, "low"), Dir::Down);
        model.Add(Lines(c.TopLines, "up"), Dir::Right);
        QuestionCellElement* view = ClueView();
        view->SetQuestionCell(model.Cell.get());

        EXPECT_EQ(ActiveOf(Layouts(view)), std::set<std::string>{c.Layout});
        Engine::GameObject* layout = Layouts(view).at(c.Layout);
        // Text1 is the upper half and Text2 the lower, so the expected questions are crossed: the
        // clue added second, `Questions[1]`, is on top.
        const std::string top = layout->FindChild(std::string(c.Layout) + "Text1")->GetComponent<Engine::Text>()->GetText();
        const std::string bottom = layout->FindChild(std::string(c.Layout) + "Text2")->GetComponent<Engine::Text>()->GetText();
        EXPECT_EQ(top, model.Questions[1]->GetFormatedText());
        EXPECT_EQ(bottom, model.Questions[0]->GetFormatedText());
        // Two clues get a fitter even when their line counts are equal, as in 1 over 1.
        EXPECT_NE(view->Fitter(), nullptr);
    }
}

TEST_F(ClueCellViewTest, ArrowsFollowTheDirectionsOfTheClues) {
    struct Case {
        std::vector<Dir> Directions;
        std::set<std::string> Arrows;
    };
    // A lone Right clue uses the middle arrow. Beside a Down clue it moves to the top, beside an
    // UpRight clue to the bottom, and the order in which the clues were added makes no difference
    // there. Two Right clues share one top arrow.
    const std::vector<Case> cases = {
        {{Dir::Right}, {"RightMiddle"}},
        {{Dir::Down}, {"Down"}},
        {{Dir::Right, Dir::Down}, {"RightTop", "Down"}},
        {{Dir::Right, Dir::UpRight}, {"UpRight", "RightBottom"}},
        {{Dir::UpRight, Dir::Right}, {"UpRight", "RightBottom"}},
        {{Dir::Right, Dir::Right}, {"RightTop"}},
        {{Dir::RightDown}, {"RightDown"}},
        {{Dir::LeftDown, Dir::Down}, {"LeftDown", "Down"}},
        {{Dir::DownRight, Dir::RightDown}, {"DownRight", "RightDown"}},
        {{Dir::UpRight, Dir::DownRight}, {"UpRight", "DownRight"}},
    };
    for (const Case& c : cases) {
        // Each case gets a new model and a new view, because straight arrows left on by an earlier
        // case would not be switched off.
        ClueCellModel model;
        std::string trace;
        for (Dir d : c.Directions) {
            model.Add("clue", d);
            trace += Engine::EnumToString(d) + " ";
        }
        SCOPED_TRACE(trace);
        QuestionCellElement* view = ClueView();
        view->SetQuestionCell(model.Cell.get());
        EXPECT_EQ(ActiveOf(Arrows(view)), c.Arrows);
    }
}

TEST_F(ClueCellViewTest, BentArrowsAreSwitchedOffButStraightOnesAreLeftAsTheyAre) {
    ClueCellModel model;
    model.Add("clue", Dir::Down);
    QuestionCellElement* view = ClueView();
    // One bent and one straight arrow are switched on by hand before binding. Just the bent one is
    // cleared, so a template whose straight arrow is on would keep showing it beside the right
    // one.
    view->LeftDownArrow->SetActive(true);
    view->RightMiddleArrow->SetActive(true);
    view->SetQuestionCell(model.Cell.get());
    EXPECT_EQ(ActiveOf(Arrows(view)), (std::set<std::string>{"RightMiddle", "Down"}));
}

TEST_F(ClueCellViewTest, ArrowColourReachesOnlyTheArrowsThatAreOn) {
    ClueCellModel model;
    model.Add("clue", Dir::Right);
    model.Add("clue", Dir::Down);
    QuestionCellElement* view = ClueView();
    view->SetQuestionCell(model.Cell.get());
    // Arrows that are on and off hang under the same parent here, so the colour has to be decided
    // for each arrow, not for the group.
    ASSERT_EQ(view->RightMiddleArrow->Parent(), view->DownArrow->Parent());

    const Engine::Color white = Engine::Color::White();
    view->SetArrowsColor(white);
    for (const auto& [name, arrow] : Arrows(view)) {
        SCOPED_TRACE(name);
        // Arrows that are off keep the black they started with. An arrow switched on after this
        // call would therefore need the colour set again.
        const Engine::Color expected = arrow->ActiveSelf() ? white : Engine::Color::Black();
        EXPECT_EQ(arrow->GetComponent<Engine::Graphic>()->GetColor(), expected);
    }
}

TEST_F(ClueCellViewTest, FitterGivesBothTextsTheSmallerSizeOnceTheyDiffer) {
    // With the test measurer a code point is half the size wide: ten letters
    // fit 70 units at size 14 and 60 units at size 12.
    auto makeText = [&](const char* name, float width) {
        // The height of 500 is ample for one line, so the width alone limits the fitted size.
        Engine::GameObject* box = Box(name, _canvas, 0, 0, width, 500);
        auto* text = box->AddComponent<Engine::Text>();
        text->SetText("ABCDEFGHIJ");
        text->BestFit = true;
        text->MinSize = 8;
        text->MaxSize = 40;
        return text;
    };
    Engine::Text* wide = makeText("Wide", 70);
    Engine::Text* narrow = makeText("Narrow", 60);
    // The minimums now differ, 8 against 10, and the constructor gives both texts 10 as their
    // starting font size.
    narrow->MinSize = 10;
    Assets::Scripts::Views::QuestionCellFontSizeFitter fitter(wide, narrow);
    EXPECT_EQ(wide->FontSize, 10);
    EXPECT_EQ(narrow->FontSize, 10);
    // Best fit stays on after construction, because the fitted sizes have to be measured before
    // they can be compared.
    EXPECT_TRUE(wide->BestFit);
    ASSERT_EQ(wide->FittedFontSize(), 14);
    ASSERT_EQ(narrow->FittedFontSize(), 12);

    // The sizes 14 and 12 differ, so both texts are fixed at 12. Best fit must go off as well, or
    // the wide text would grow back to 14.
    fitter.Check();
    EXPECT_TRUE(fitter.IsDone());
    EXPECT_FALSE(wide->BestFit);
    EXPECT_FALSE(narrow->BestFit);
    EXPECT_EQ(wide->FontSize, 12);
    EXPECT_EQ(narrow->FontSize, 12);

    // Both texts fit at 14, so there is nothing to align. The fitter stays unfinished and leaves
    // best fit on, however often `Check` is called here.
    Engine::Text* same1 = makeText("Same1", 70);
    Engine::Text* same2 = makeText("Same2", 70);
    Assets::Scripts::Views::QuestionCellFontSizeFitter equal(same1, same2);
    equal.Check();
    equal.Check();
    EXPECT_FALSE(equal.IsDone());
    EXPECT_TRUE(same1->BestFit);
    EXPECT_TRUE(same2->BestFit);
}

TEST_F(ClueCellViewTest, TheViewDropsItsFitterOnceTheSizesAreAligned) {
    ClueCellModel differing;
    differing.Add("Short", Dir::Right);
    // One line over three selects `TwoAbove1Div4`, the layout whose texts are read below.
    differing.Add("A much+longer clue+text here", Dir::Down);
    QuestionCellElement* aligned = ClueView();
    aligned->SetQuestionCell(differing.Cell.get());

    // One line over one selects `TwoMiddle`, and identical texts in equal halves fit at the same
    // size.
    ClueCellModel alike;
    alike.Add("Same", Dir::Right);
    alike.Add("Same", Dir::Down);
    QuestionCellElement* waiting = ClueView();
    waiting->SetQuestionCell(alike.Cell.get());

    // The test never calls `Check` itself; the view has to drive its fitter during these frames
    // and release it once it is done.
    StepFrames(3);
    EXPECT_EQ(aligned->Fitter(), nullptr);
    EXPECT_FALSE(aligned->TwoAbove1Div4Text1->BestFit);
    EXPECT_EQ(aligned->TwoAbove1Div4Text1->FontSize, aligned->TwoAbove1Div4Text2->FontSize);
    EXPECT_NE(waiting->Fitter(), nullptr);
    EXPECT_TRUE(waiting->TwoMiddleText1->BestFit);
}

TEST_F(ClueCellViewTest, ATapPublishesTheBoundCellAndCopiesHoldNoFitter) {
    // The id is the key under which the handler is removed again.
    constexpr std::int32_t subscriber = 97002;
    std::vector<Model::QuestionCell*> selected;
    MetagameEvents::QuestionCellSelected.Subscribe(
        subscriber, [&](Model::QuestionCell* const& cell) { selected.push_back(cell); });
    ClueCellModel model;
    model.Add("clue", Dir::Right);
    model.Add("other", Dir::Down);
    QuestionCellElement* view = ClueView();
    view->SetQuestionCell(model.Cell.get());
    Frame();

    // A copy of a view with a running fitter does not share it (it would size the original's texts).
    ASSERT_NE(view->Fitter(), nullptr);
    QuestionCellElement* copy = Engine::Instantiate(*view, _templates);
    EXPECT_EQ(copy->Fitter(), nullptr);
    // References inside the copy must lead to its own children; otherwise changing the copy's
    // layout would switch objects of the original.
    EXPECT_TRUE(copy->OneQuestion->IsChildOf(copy->GetGameObject()));

    Tap(ViewCentre());
    // The handler captures local variables by reference and the event outlives the test, so it has
    // to be removed before they go out of scope.
    MetagameEvents::QuestionCellSelected.UnSubscribe(subscriber);
    EXPECT_EQ(selected, std::vector<Model::QuestionCell*>{model.Cell.get()});
}

}  // namespace
}  // namespace Crosswords::Testing
