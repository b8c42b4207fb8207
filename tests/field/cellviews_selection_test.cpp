// The clue highlight of the clue cell view: which part is marked for the
// selected word, the state before the first frame, and the subscription's end.

#include <gtest/gtest.h>

#include "field/QuestionCellSelection.h"
#include "frame/MetagameEvents.h"
#include "tests/look/CellViewsFixture.h"

namespace Crosswords::Testing {
namespace {

using Assets::Scripts::Views::Zorvik::QuestionCellSelection;
using Dir = Model::QuestionDirection;

class ClueSelectionTest : public CellViewsFixture {
protected:
    void Bind(ClueCellModel& model) {
        _view = ClueView(true);
        _selection = _view->GetComponent<QuestionCellSelection>();
        ASSERT_NE(_selection, nullptr);
        _view->SetQuestionCell(model.Cell.get());
    }
    // Whether the marks of one half are on (all of them; the texts checked too).
    bool Marked(const std::vector<Engine::GameObject*>& objects, const std::vector<Engine::Text*>& texts) const {
        bool on = objects.front()->ActiveSelf();
        for (auto* object : objects) EXPECT_EQ(object->ActiveSelf(), on) << object->Name();
        for (auto* text : texts) EXPECT_EQ(text->GetColor(), on ? MarkedText : ClueText) << text->GetGameObject()->Name();
        return on;
    }
    bool TopMarked() const { return Marked(_selection->Top, _selection->TopTexts); }
    bool BottomMarked() const { return Marked(_selection->Bottom, _selection->BottomTexts); }

    QuestionCellElement* _view = nullptr;
    QuestionCellSelection* _selection = nullptr;
};

TEST_F(ClueSelectionTest, MarksTheHalfOfTheSelectedWord) {
    ClueCellModel model;
    Model::Question* bottom = model.Add("Require", Dir::Right);
    Model::Question* top = model.Add("Cut into+shape", Dir::UpRight);
    Bind(model);
    Frame();
    EXPECT_FALSE(TopMarked());
    EXPECT_FALSE(BottomMarked());

    MetagameEvents::WordSelected.Publish(top->Word);
    EXPECT_TRUE(TopMarked());
    EXPECT_FALSE(BottomMarked());
    // The mark shown is the one of the layout in use, above its separation line.
    EXPECT_TRUE(_view->TwoBelow1Div3->FindChild("TopSelection")->ActiveInHierarchy());

    MetagameEvents::WordSelected.Publish(bottom->Word);
    EXPECT_FALSE(TopMarked());
    EXPECT_TRUE(BottomMarked());

    Model::Word elsewhere;
    MetagameEvents::WordSelected.Publish(&elsewhere);
    EXPECT_FALSE(TopMarked());
    EXPECT_FALSE(BottomMarked());
}

TEST_F(ClueSelectionTest, AOneClueCellMarksOnlyItsWholeCell) {
    ClueCellModel model;
    Model::Question* only = model.Add("Engine", Dir::Right);
    Bind(model);
    Frame();

    MetagameEvents::WordSelected.Publish(only->Word);
    EXPECT_TRUE(TopMarked());
    EXPECT_FALSE(BottomMarked());
    EXPECT_TRUE(_view->OneQuestion->FindChild("Selection")->ActiveInHierarchy());

    MetagameEvents::WordSelected.Publish(nullptr);
    EXPECT_FALSE(TopMarked());
    EXPECT_FALSE(BottomMarked());
}

TEST_F(ClueSelectionTest, AWordSelectedBeforeTheFirstFrameIsNotMarked) {
    ClueCellModel model;
    Model::Question* first = model.Add("Adult+female", Dir::RightDown);
    Bind(model);
    // The field selects the first word while it is still building its views.
    MetagameEvents::WordSelected.Publish(first->Word);
    Frame();
    EXPECT_FALSE(TopMarked());

    MetagameEvents::WordSelected.Publish(first->Word);
    EXPECT_TRUE(TopMarked());
}

TEST_F(ClueSelectionTest, StopsListeningWhenDestroyed) {
    const std::size_t before = MetagameEvents::WordSelected.SubscriptionCount();
    ClueCellModel model;
    Model::Question* only = model.Add("Engine", Dir::Right);
    Bind(model);
    Frame();
    EXPECT_EQ(MetagameEvents::WordSelected.SubscriptionCount(), before + 1);

    Engine::Destroy(_selection);
    Frame();
    EXPECT_EQ(MetagameEvents::WordSelected.SubscriptionCount(), before);
    MetagameEvents::WordSelected.Publish(only->Word);
    EXPECT_FALSE(_view->OneQuestion->FindChild("Selection")->ActiveSelf());

    // A whole view destroyed takes its subscription along too.
    Bind(model);
    Frame();
    EXPECT_EQ(MetagameEvents::WordSelected.SubscriptionCount(), before + 1);
    Engine::Destroy(_view->GetGameObject());
    Frame();
    EXPECT_EQ(MetagameEvents::WordSelected.SubscriptionCount(), before);
}

}  // namespace
}  // namespace Crosswords::Testing
