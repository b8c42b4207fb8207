// The letter cell view: letter and colours per state, the error background,
// and the tap that selects the cell.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "frame/MetagameEvents.h"
#include "model/LetterCellState.h"
#include "tests/look/CellViewsFixture.h"

namespace Crosswords::Testing {
namespace {

using Model::LetterCellState;

class LetterCellViewTest : public CellViewsFixture {
protected:
    Model::LetterCell _cell{2, 3};
};

TEST_F(LetterCellViewTest, ShowsTheLetterInTheColourOfItsState) {
    struct Case {
        LetterCellState State;
        const char* Letter;
        Engine::Color Expected;
    };
    const std::vector<Case> cases = {
        {LetterCellState::Empty, " ", LetterColor},
        {LetterCellState::Answered, "K", LetterColor},
        {LetterCellState::Solved, "Q", Solved},
        {LetterCellState::Error, "X", ErrorText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.State));
        LetterCellElement* view = LetterView();
        _cell.SetState(c.Letter, c.State);
        view->SetLetterCell(&_cell);
        EXPECT_EQ(view->LetterCell, &_cell);
        EXPECT_EQ(view->Letter->GetText(), c.Letter);
        EXPECT_EQ(view->Letter->GetColor(), c.Expected);
        // Only a wrong letter paints the background; the others keep the template's.
        EXPECT_EQ(view->BackgroundImage->GetColor(), c.State == LetterCellState::Error ? ErrorBackground : CellBackground);
    }
}

TEST_F(LetterCellViewTest, RedrawsWhenTheCellChangesAndKeepsTheErrorBackgroundUntilRepainted) {
    LetterCellElement* view = LetterView();
    _cell.CorrectLetter = "A";
    view->SetLetterCell(&_cell);
    _cell.CellElement = view;

    _cell.PutLetter("B");
    _cell.MarkError();
    EXPECT_EQ(view->Letter->GetText(), "B");
    EXPECT_EQ(view->Letter->GetColor(), ErrorText);
    EXPECT_EQ(view->BackgroundImage->GetColor(), ErrorBackground);

    // A new letter turns the letter back at once; the background waits for the selection.
    _cell.PutLetter("C");
    EXPECT_EQ(view->Letter->GetText(), "C");
    EXPECT_EQ(view->Letter->GetColor(), LetterColor);
    EXPECT_EQ(view->BackgroundImage->GetColor(), ErrorBackground);

    // A solved letter uses the solved colour whatever the template's letter colour.
    _cell.SetCorrectLetter();
    EXPECT_EQ(view->Letter->GetText(), "A");
    EXPECT_EQ(view->Letter->GetColor(), Solved);
}

TEST_F(LetterCellViewTest, AnUnknownStateIsAnError) {
    LetterCellElement* view = LetterView();
    _cell.SetState("Z", static_cast<LetterCellState>(7));
    try {
        view->SetLetterCell(&_cell);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Not supported state: 7");
    }
    EXPECT_EQ(view->Letter->GetText(), "Z");
}

TEST_F(LetterCellViewTest, ATapPublishesTheBoundCell) {
    constexpr std::int32_t subscriber = 97001;
    std::vector<Model::LetterCell*> selected;
    MetagameEvents::LetterCellSelected.Subscribe(subscriber,
                                                 [&](Model::LetterCell* const& cell) { selected.push_back(cell); });
    LetterCellElement* view = LetterView();
    view->SetLetterCell(&_cell);
    Frame();

    Tap(ViewCentre());
    Tap(Screen(400.0f, 1000.0f));  // elsewhere: nothing
    MetagameEvents::LetterCellSelected.UnSubscribe(subscriber);

    EXPECT_EQ(selected, std::vector<Model::LetterCell*>{&_cell});
}

}  // namespace
}  // namespace Crosswords::Testing
