// The next and previous word jumps: where they land and when they do nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/CrosswordNavigationJumpSystem.h"
#include "tests/field/fieldcontroller_fixture.h"

namespace FieldTests {
namespace {

using D = QuestionDirection;

// 5 x 5, fully covered:
//   (1, 1) holds H1 (row 1, x 2..5) and V1 (column 1, y 2..5);
//   (2, y) holds Hy (row y, x 3..5) for y = 2..5.
class Jumps : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        Crossword& crossword =
            Open(5, 5, {Clue(1, 1, D::Right, "ABCD"), Clue(1, 1, D::Down, "EFGH"), Clue(2, 2, D::Right, "IJK"),
                        Clue(2, 3, D::Right, "LMN"), Clue(2, 4, D::Right, "OPQ"), Clue(2, 5, D::Right, "RST")});
        AttachViews(crossword);
        Selection.Initialize(crossword);  // H1, cursor (2, 1)
        Jump.Selection = &Selection;
        Jump.Data = &Data;
        Jump.Initialize();
        TakeEvents();
    }
    Word* Row(int y) const { return At(y == 1 ? 2 : 3, y)->HorizontalWord; }
    void Fill(int y) const {
        for (LetterCell* cell : Row(y)->Cells) cell->PutLetter("X");
    }

    Crosswords::CrosswordNavigationJumpSystem Jump;
};

TEST_F(Jumps, ForwardLandsOnTheFirstEmptyCellOfTheNextWordOfTheSameDirection) {
    At(3, 2)->PutLetter("X");
    At(4, 2)->SetCorrectLetter();
    MetagameEvents::NextJumpRequested.Publish();
    EXPECT_EQ(Selection.SelectedWord, Row(2));
    EXPECT_EQ(Selection.SelectedCell, At(5, 2));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"WordSelected"});
    EXPECT_EQ(Background(At(5, 2)), Selected);
    EXPECT_EQ(Background(At(2, 1)), Default);
}

TEST_F(Jumps, BackwardLandsOnTheLastEmptyCellOfThePreviousWord) {
    Selection.SelectLetterCellAndWord(At(4, 4), Row(4));
    At(5, 3)->PutLetter("X");
    MetagameEvents::PreviousJumpRequested.Publish();
    EXPECT_EQ(Selection.SelectedWord, Row(3));
    EXPECT_EQ(Selection.SelectedCell, At(4, 3));
}

TEST_F(Jumps, SearchWrapsAroundTheGridBothWays) {
    // Forward from the bottom row continues at the top-left.
    for (int y = 2; y <= 4; ++y) Fill(y);
    At(2, 1)->PutLetter("X");
    Selection.SelectLetterCellAndWord(At(5, 5), Row(5));
    MetagameEvents::NextJumpRequested.Publish();
    EXPECT_EQ(Selection.SelectedWord, Row(1));
    EXPECT_EQ(Selection.SelectedCell, At(3, 1));

    // Backward from the top row continues at the bottom-right.
    MetagameEvents::PreviousJumpRequested.Publish();
    EXPECT_EQ(Selection.SelectedWord, Row(5));
    EXPECT_EQ(Selection.SelectedCell, At(5, 5));
}

TEST_F(Jumps, NothingHappensWhenNoOtherWordOfTheDirectionHasAnEmptyCell) {
    // V1 (vertical) and the selected H1 itself are still empty.
    for (int y = 2; y <= 5; ++y) Fill(y);
    MetagameEvents::NextJumpRequested.Publish();
    MetagameEvents::PreviousJumpRequested.Publish();
    EXPECT_EQ(Selection.SelectedWord, Row(1));
    EXPECT_EQ(Selection.SelectedCell, At(2, 1));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(Jumps, AVerticalSelectionOnlyJumpsToVerticalWords) {
    Selection.SelectLetterCellAndWord(At(1, 3), At(1, 3)->VerticalWord);
    TakeEvents();
    MetagameEvents::NextJumpRequested.Publish();  // V1 is the only vertical word
    EXPECT_EQ(Selection.SelectedWord, At(1, 3)->VerticalWord);
    EXPECT_EQ(Selection.SelectedCell, At(1, 3));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(Jumps, NoCrosswordOpenAndNoSystemLeftAreHarmless) {
    Crosswords::CrosswordData closed;
    Jump.Data = &closed;
    MetagameEvents::NextJumpRequested.Publish();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(Selection.SelectedCell, At(2, 1));
    {
        Crosswords::CrosswordNavigationJumpSystem shortLived;
        shortLived.Selection = &Selection;
        shortLived.Data = &Data;
        shortLived.Initialize();
    }
    MetagameEvents::NextJumpRequested.Publish();  // the gone system is not called
    EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace
}  // namespace FieldTests
