// Scrolling the field: the presses at two zoom levels, the best fit of a word
// and of the cursor with the half-second linear move, breaking it off on zoom,
// the instant fit on rotation, and the top-left press when a puzzle opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/field/fieldcontroller_fixture.h"
#include "tweens/MoveToTween.h"

namespace FieldTests {
namespace {

using D = QuestionDirection;
using Engine::Vector2;

// A sparse 10 x 14 puzzle in a 450 x 450 scroll area (3 x 3 cells at zoom 1):
//   row 1, x 2..10 from (1, 1); the long Down word of column 6, y 4..13, from
//   (6, 3); row 14, x 3..10 from (2, 14).
class FieldScroll : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        Crossword& crossword = Open(10, 14,
                                    {Clue(1, 1, D::Right, "ABCDEFGHI"), Clue(6, 3, D::Down, "JKLMNOPQRS"),
                                     Clue(2, 14, D::Right, "TUVWXYZA")});
        AttachViews(crossword);
        CreateField(450.0f, 450.0f);
        Field->Field->SetSizeDelta({1500.0f, 2100.0f});  // the grid's size, as the layout makes it
        Selection.Initialize(crossword);
        Step(1.0);
        Place({0.0f, 0.0f});
    }
    void Place(Vector2 position) { Field->Field->SetAnchoredPosition(position); }
    Vector2 Position() const { return Field->Field->AnchoredPosition(); }
    bool Scrolling() const { return Field->Field->GetGameObject()->GetComponent<Tweens::MoveToTween>() != nullptr; }
    void SelectLongDownWord() { Selection.SelectQuestionCellFromField(ClueAt(6, 3)); }
};

TEST_F(FieldScroll, PressesFollowTheZoom) {
    const LetterCell cell(3, 4);
    struct Case {
        float scale, left, right, top, bottom;
    };
    for (const Case& c : {Case{1.0f, -300.0f, 0.0f, 450.0f, 150.0f}, Case{2.0f, -600.0f, -450.0f, 900.0f, 750.0f}}) {
        SCOPED_TRACE(c.scale);
        Field->Field->SetLocalScale({c.scale, c.scale, 1.0f});
        EXPECT_FLOAT_EQ(Field->ScaledCellSize(), 150.0f * c.scale);
        EXPECT_FLOAT_EQ(Field->GetPressToLeftX(cell), c.left);
        EXPECT_FLOAT_EQ(Field->GetPressToRightX(cell), c.right);
        EXPECT_FLOAT_EQ(Field->GetPressToTopY(cell), c.top);
        EXPECT_FLOAT_EQ(Field->GetPressToBottomY(cell), c.bottom);
    }
}

TEST_F(FieldScroll, ALongDownWordEndsWithItsClueOnTheTopEdge) {
    Place({-750.0f, 600.0f});  // column 6 on the left edge, rows 5..7 in view
    SelectLongDownWord();
    EXPECT_EQ(Position(), (Vector2{-750.0f, 600.0f}));  // the move starts later
    Step(0.1);                                          // starts; no value yet
    EXPECT_EQ(Position(), (Vector2{-750.0f, 600.0f}));
    Step(0.15);  // half way in time since the selection, linear
    EXPECT_NEAR(Position().y, 450.0f, 0.01f);
    Step(0.25);  // t = 1: the end value
    EXPECT_EQ(Position(), (Vector2{-750.0f, 300.0f}));
    Step(0.1);
    EXPECT_EQ(Position(), (Vector2{-750.0f, 300.0f}));  // the clue (6, 3) at the top
    EXPECT_FALSE(Scrolling());
    // The word's last cell (6, 13) stays below the visible part.
    EXPECT_GT(Field->GetPressToBottomY(*At(6, 13)), Position().y);
}

TEST_F(FieldScroll, SelectingAnotherCellOfTheSameWordDoesNotScroll) {
    SelectLongDownWord();
    Step(0.1);
    Step(0.6);
    const Vector2 settled = Position();
    Selection.SelectLetterCellFromField(At(6, 12));
    EXPECT_FALSE(Scrolling());
    Step(0.6);
    EXPECT_EQ(Position(), settled);
}

TEST_F(FieldScroll, TypingBringsTheCursorsRightAndBottomEdgesIntoView) {
    Selection.SelectQuestionCellFromField(ClueAt(2, 14));
    StepFrames(50);
    // Last letter, first letter and clue fitted: columns 2..4 and rows 12..14 in view.
    EXPECT_EQ(Position(), (Vector2{-150.0f, 1650.0f}));
    MetagameEvents::LetterKeyClicked.Publish("T");  // cursor to (4, 14): already in view
    StepFrames(50);
    EXPECT_EQ(Position(), (Vector2{-150.0f, 1650.0f}));
    MetagameEvents::LetterKeyClicked.Publish("U");  // cursor to (5, 14): one column on
    StepFrames(50);
    EXPECT_EQ(Position(), (Vector2{-300.0f, 1650.0f}));
    // Deleting never scrolls.
    Place({-1000.0f, 1650.0f});
    MetagameEvents::BackKeyClicked.Publish();
    EXPECT_FALSE(Scrolling());
}

TEST_F(FieldScroll, ZoomingBreaksOffTheScrollWhereItIs) {
    SelectLongDownWord();  // from (0, 0) towards (-450, 300)
    Step(0.1);
    Step(0.1);
    const Vector2 between = Position();
    EXPECT_NEAR(between.x, -180.0f, 0.01f);
    EXPECT_NEAR(between.y, 120.0f, 0.01f);
    MetagameEvents::FieldZoomChanged.Publish();
    Step(0.1);
    Step(1.0);
    EXPECT_EQ(Position(), between);
    EXPECT_FALSE(Scrolling());
}

TEST_F(FieldScroll, ANewSelectionReplacesTheRunningScroll) {
    SelectLongDownWord();
    Step(0.1);
    Step(0.1);
    Selection.SelectQuestionCellFromField(ClueAt(2, 14));
    EXPECT_EQ(Field->Field->GetGameObject()->GetComponents<Tweens::MoveToTween>().size(), 1u);
}

TEST_F(FieldScroll, BreakingOffFindsOnlyTheScrollThatRuns) {
    // A scroll that ended on its own is forgotten: a zoom afterwards touches nothing.
    SelectLongDownWord();
    StepFrames(50);
    ASSERT_FALSE(Scrolling());
    const Vector2 end = Position();
    MetagameEvents::FieldZoomChanged.Publish();
    Step(0.1);
    EXPECT_EQ(Position(), end);

    // Many selections in one frame leave one scroll, and a zoom stops that one where it is.
    for (int i = 0; i < 20; ++i) Selection.SelectQuestionCellFromField(ClueAt(i % 2 == 0 ? 2 : 6, i % 2 == 0 ? 14 : 3));
    EXPECT_EQ(Field->Field->GetGameObject()->GetComponents<Tweens::MoveToTween>().size(), 1u);
    Step(0.1);
    Step(0.1);
    const Vector2 between = Position();
    MetagameEvents::FieldZoomChanged.Publish();
    Step(0.1);
    Step(1.0);
    EXPECT_EQ(Position(), between);
    EXPECT_FALSE(Scrolling());
}

TEST_F(FieldScroll, RotatingTheDeviceFitsTheSelectedWordAtOnce) {
    Selection.SelectQuestionCellFromField(ClueAt(2, 14));
    StepFrames(50);
    ASSERT_EQ(Position(), (Vector2{-150.0f, 1650.0f}));
    Field->FieldScrollRect->SetSizeDelta({900.0f, 300.0f});  // landscape
    MetagameEvents::ScreenOrientationChanged.Publish();
    EXPECT_EQ(Position(), (Vector2{-150.0f, 1800.0f}));
    EXPECT_FALSE(Scrolling());
}

// Every row a clue cell and a four-letter word: a fully covered 5 x 8 grid.
class FieldOpening : public FieldWorld {};

TEST_F(FieldOpening, TheTopLeftCornerIsPressedAtOnceAndTheFirstWordFittedAfterwards) {
    std::vector<QuestionData> clues;
    for (int y = 1; y <= 8; ++y) clues.push_back(Clue(1, y, D::Right, "ABCD"));
    Open(5, 8, std::move(clues));
    CrosswordField& field = CreateField(450.0f, 450.0f);
    Step(0.5);
    field.Field->SetAnchoredPosition({200.0f, -300.0f});
    field.Field->SetLocalScale({1.0f, 1.0f, 1.0f});
    field.Initialize();
    // Pressed: the grid's left and top edges are not cut off (x >= 0, y <= 0).
    EXPECT_EQ(field.Field->AnchoredPosition(), (Vector2{200.0f, -300.0f}));
    // The fit of row 1 was computed before the press: from (200, -300) to (0, -300).
    Step(0.1);
    Step(0.15);
    EXPECT_NEAR(field.Field->AnchoredPosition().x, 100.0f, 0.01f);
    StepFrames(40);
    EXPECT_EQ(field.Field->AnchoredPosition(), (Vector2{0.0f, -300.0f}));

    // From below and right of the corner, the press jumps to (0, 0) at once.
    field.Reset();
    field.Field->SetAnchoredPosition({-400.0f, 500.0f});
    field.Initialize();
    EXPECT_EQ(field.Field->AnchoredPosition(), (Vector2{0.0f, 0.0f}));
}

}  // namespace
}  // namespace FieldTests
