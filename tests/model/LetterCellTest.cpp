// Letter cell transitions and when they redraw the view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/LetterCell.h"

namespace {

using namespace Assets::Scripts::CrosswordModel;

// Stands in for the real view and counts the redraw requests, so a test can tell a missing redraw
// from a doubled one.
class CountingView : public ILetterCellView {
public:
    void UpdateLetterState() override { ++Redraws; }
    int Redraws = 0;
};

enum class Operation { Put, Reset, SetCorrect, MarkError };

// One row of the table: the cell before, the call made on it, and the cell afterwards. The put
// field is read only for Operation::Put.
struct Transition {
    const char* name;
    LetterCellState fromState;
    std::string fromLetter;
    Operation operation;
    std::string put;  // the letter for Put
    LetterCellState toState;
    std::string toLetter;
    bool redrawn;
};

// Solved is final: Put, Reset and MarkError leave such a cell alone, while SetCorrect solves a
// cell from any state. MarkError skips empty cells and right letters and compares case, so "k" is
// wrong for "K". A redraw follows the operation, not a visible change: resetting an empty cell or
// solving a solved one still redraws.
TEST(LetterCellTest, TransitionsFollowTheTable) {
    const std::string E = LetterCell::EmptyChar;
    using S = LetterCellState;
    using O = Operation;
    // The correct letter is always "K".
    const std::vector<Transition> table = {
        {"put on empty", S::Empty, E, O::Put, "X", S::Answered, "X", true},
        {"put on answered", S::Answered, "X", O::Put, "K", S::Answered, "K", true},
        {"put on solved", S::Solved, "K", O::Put, "X", S::Solved, "K", false},
        {"put on error", S::Error, "X", O::Put, "Y", S::Answered, "Y", true},
        {"reset empty", S::Empty, E, O::Reset, "", S::Empty, E, true},
        {"reset answered", S::Answered, "X", O::Reset, "", S::Empty, E, true},
        {"reset solved", S::Solved, "K", O::Reset, "", S::Solved, "K", false},
        {"reset error", S::Error, "X", O::Reset, "", S::Empty, E, true},
        {"solve empty", S::Empty, E, O::SetCorrect, "", S::Solved, "K", true},
        {"solve answered", S::Answered, "X", O::SetCorrect, "", S::Solved, "K", true},
        {"solve solved", S::Solved, "K", O::SetCorrect, "", S::Solved, "K", true},
        {"solve error", S::Error, "X", O::SetCorrect, "", S::Solved, "K", true},
        {"check empty", S::Empty, E, O::MarkError, "", S::Empty, E, false},
        {"check wrong", S::Answered, "X", O::MarkError, "", S::Error, "X", true},
        {"check right", S::Answered, "K", O::MarkError, "", S::Answered, "K", false},
        {"check lower case", S::Answered, "k", O::MarkError, "", S::Error, "k", true},
        {"check solved", S::Solved, "K", O::MarkError, "", S::Solved, "K", false},
        {"check error", S::Error, "X", O::MarkError, "", S::Error, "X", true},
    };
    for (const Transition& t : table) {
        LetterCell cell(2, 3);
        cell.CorrectLetter = "K";
        // Sets the starting point before the view is attached, so the count below covers only the
        // operation under test.
        cell.SetState(t.fromLetter, t.fromState);
        CountingView view;
        cell.CellElement = &view;
        switch (t.operation) {
            case O::Put: cell.PutLetter(t.put); break;
            case O::Reset: cell.ResetLetter(); break;
            case O::SetCorrect: cell.SetCorrectLetter(); break;
            case O::MarkError: cell.MarkError(); break;
        }
        EXPECT_EQ(cell.State, t.toState) << t.name;
        EXPECT_EQ(cell.CurrentLetter, t.toLetter) << t.name;
        // Demands exactly one redraw, so an operation that asked twice would fail too.
        EXPECT_EQ(view.Redraws, t.redrawn ? 1 : 0) << t.name;
    }
}

TEST(LetterCellTest, StartsEmptyAndSetStateNeverRedraws) {
    LetterCell cell(4, 7);
    EXPECT_EQ(cell.State, LetterCellState::Empty);
    EXPECT_EQ(cell.CurrentLetter, " ");
    EXPECT_TRUE(cell.IsEmpty());

    CountingView view;
    cell.CellElement = &view;
    // SetState takes the letter and state as given: Error is accepted although no correct letter
    // has been set. It also leaves the view alone, so a caller that wants a redraw must request
    // it.
    cell.SetState("Q", LetterCellState::Error);
    EXPECT_EQ(view.Redraws, 0);
    EXPECT_FALSE(cell.IsEmpty());
    EXPECT_EQ(cell.State, LetterCellState::Error);
}

// CellElement is still null here, so the operations must check it before asking for a redraw. "B"
// against the correct "A" ends in Error as usual.
TEST(LetterCellTest, WithoutAViewOperationsStillChangeTheCell) {
    LetterCell cell(1, 2);
    cell.CorrectLetter = "A";
    cell.PutLetter("B");
    cell.MarkError();
    EXPECT_EQ(cell.State, LetterCellState::Error);
}

TEST(LetterCellTest, ToStringShowsPositionAndBothLetters) {
    LetterCell cell(4, 7);
    cell.CorrectLetter = "A";
    // The correct letter comes first, then the current one, which is a space while the cell is
    // empty.
    EXPECT_EQ(cell.ToString(), "(4,7) - 'A' - ' '");
    cell.PutLetter("B");
    EXPECT_EQ(cell.ToString(), "(4,7) - 'A' - 'B'");
}

}  // namespace
