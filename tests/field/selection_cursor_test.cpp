// Moving the cursor while typing and deleting, and rotating through a crossing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/field/fieldcontroller_fixture.h"

namespace FieldTests {
namespace {

using D = QuestionDirection;

// Row 2: the six-letter word W (x 2..7) from clue (1, 2), crossed at (4, 2) by
// the vertical word V (column 4, y 2..4) from clue (4, 1); (1, 1) opens row 1.
class SelectionCursor : public FieldWorld {
protected:
    // The views are attached before Initialize because selecting a word paints its cells.
    // Initialize also announces the first word, and TakeEvents drops that, so each test starts
    // with an empty event list.
    void SetUp() override {
        FieldWorld::SetUp();
        Crossword& crossword =
            Open(7, 4, {Clue(1, 1, D::Right, "XY"), Clue(1, 2, D::Right, "ABCDEF"), Clue(4, 1, D::Down, "CGH")});
        AttachViews(crossword);
        Selection.Initialize(crossword);
        TakeEvents();
    }
    // Looked up through a letter cell: (2, 2) is the first letter of W, and (4, 3) lies on V
    // alone, below the crossing.
    Word* W() const { return At(2, 2)->HorizontalWord; }
    Word* V() const { return At(4, 3)->VerticalWord; }
    // The index counts from 0 while the columns of W start at 2, so WCell(2) is the crossing at
    // (4, 2).
    LetterCell* WCell(int index) const { return W()->Cells[static_cast<std::size_t>(index)]; }
};

TEST_F(SelectionCursor, NextCellWithAndWithoutSkippingCompletedFields) {
    struct Case {
        const char* name;
        bool skip;
        const char* states;  // per cell of W: '.' empty, 'a' answered, 's' solved, 'e' error
        int from, to;
    };
    // In ".asea." cells 1 to 4 are all filled, so the cursor goes from 0 to 5. In "...aaa" nothing
    // is empty after 2, so it moves to 3 although that is filled. In "....aa" cells 0 to 2 are
    // empty but lie behind the cursor, so it goes from 3 to 4.
    const std::vector<Case> cases = {
        {"without skipping, the very next cell", false, "..aa..", 1, 2},
        {"skipping typed, solved and wrong cells alike", true, ".asea.", 0, 5},
        {"skipping, the next empty one", true, "..a...", 1, 3},
        {"skipping, nothing empty ahead: the very next cell", true, "...aaa", 2, 3},
        {"skipping never wraps to the start of the word", true, "....aa", 3, 4},
        {"the last cell stays", true, "......", 5, 5},
        {"the last cell stays without skipping", false, "......", 5, 5},
    };
    // Changes to W once and drops the announcement; the selections in the loop stay on W, which
    // the check after the loop relies on.
    Selection.SelectLetterCellAndWord(WCell(0), W());
    TakeEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState::Instance().IsSkipCompletedFields = c.skip;
        for (int i = 0; i < 6; ++i) {
            const char state = c.states[i];
            const LetterCellState s = state == 'a'   ? LetterCellState::Answered
                                      : state == 's' ? LetterCellState::Solved
                                      : state == 'e' ? LetterCellState::Error
                                                     : LetterCellState::Empty;
            // Sets the state directly, so solved and wrong cells need no matching answers. All six
            // cells are written, so nothing remains from the previous case.
            WCell(i)->SetState(s == LetterCellState::Empty ? LetterCell::EmptyChar : "X", s);
        }
        Selection.SelectLetterCellAndWord(WCell(c.from), W());
        Selection.SelectNextLetterCell();
        EXPECT_EQ(Selection.SelectedCell, WCell(c.to));
        EXPECT_EQ(Selection.SelectedWord, W());
        EXPECT_EQ(Background(WCell(c.to)), Selected);
        // If the cursor stays, both indexes name the same cell, which is painted as selected and
        // not as highlighted.
        if (c.to != c.from) {
            EXPECT_EQ(Background(WCell(c.from)), Highlighted);
        }
    }
    EXPECT_TRUE(TakeEvents().empty());  // the word never changed
}

TEST_F(SelectionCursor, PreviousCellNeverSkipsAndStopsAtTheFirstCell) {
    // Skipping is switched on and cell 2 is filled, yet going back must still stop there.
    GameState::Instance().IsSkipCompletedFields = true;
    WCell(2)->PutLetter("X");
    Selection.SelectLetterCellAndWord(WCell(3), W());
    Selection.SelectPreviousCell();
    EXPECT_EQ(Selection.SelectedCell, WCell(2));
    Selection.SelectPreviousCell();
    Selection.SelectPreviousCell();
    EXPECT_EQ(Selection.SelectedCell, WCell(0));
    // The calls before this one have brought the cursor from 3 over 2 and 1 to 0; this one has
    // nowhere to go.
    Selection.SelectPreviousCell();
    EXPECT_EQ(Selection.SelectedCell, WCell(0));
    EXPECT_EQ(Background(WCell(0)), Selected);
    EXPECT_EQ(Background(WCell(1)), Highlighted);
}

TEST_F(SelectionCursor, RotateSwitchesWordsOnACrossingOnly) {
    // A cell of W alone: nothing changes.
    Selection.SelectLetterCellAndWord(WCell(1), W());
    TakeEvents();
    Selection.RotateSelection();
    EXPECT_EQ(Selection.SelectedWord, W());
    EXPECT_EQ(Selection.SelectedCell, WCell(1));
    EXPECT_TRUE(TakeEvents().empty());

    // The crossing (4, 2): to V and back, the cursor stays.
    Selection.SelectLetterCellAndWord(At(4, 2), W());
    // The cell stays the cursor while the word changes, so (4, 2) remains selected. (5, 2) belongs
    // to W alone and loses its highlight.
    Selection.RotateSelection();
    EXPECT_EQ(Selection.SelectedWord, V());
    EXPECT_EQ(Selection.SelectedCell, At(4, 2));
    EXPECT_EQ(Background(At(4, 2)), Selected);
    EXPECT_EQ(Background(At(4, 3)), Highlighted);
    EXPECT_EQ(Background(At(5, 2)), Default);
    Selection.RotateSelection();
    EXPECT_EQ(Selection.SelectedWord, W());
    EXPECT_EQ(Selection.SelectedCell, At(4, 2));
    EXPECT_EQ(Background(At(4, 3)), Default);
    // Only the two rotations are announced; selecting the crossing beforehand stayed within W and
    // adds no event.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"WordSelected", "WordSelected"}));

    // A cell of V alone: nothing changes.
    Selection.SelectLetterCellAndWord(At(4, 4), V());
    // Drops the announcement of the change from W to V, so that an event from the rotation itself
    // would show.
    TakeEvents();
    Selection.RotateSelection();
    EXPECT_EQ(Selection.SelectedWord, V());
    EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace
}  // namespace FieldTests
