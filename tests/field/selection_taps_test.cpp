// Which word and cell a tap selects, when WordSelected is announced, and how
// the backgrounds are painted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/field/fieldcontroller_fixture.h"

namespace FieldTests {
namespace {

using D = QuestionDirection;

// A 7 x 7 puzzle with the crossings the tap rules care about:
//   H1 row 1, x 2..5     and V1 column 1, y 2..4 (both from the two-clue cell (1, 1))
//   H2 row 5, x 2..7     (clue (1, 5))
//   Va column 3, y 2..5  (clue (2, 2)): crosses H2 at H2's 2nd and Va's 4th letter
//   Vb column 4, y 3..6  (clue (4, 2)): crosses H2 at the 3rd letter of both
//   Vc column 5, y 4..7  (clue (5, 3)): crosses H2 at H2's 4th and Vc's 2nd letter
class SelectionTaps : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        Crossword& crossword = Open(7, 7,
                                    {Clue(1, 1, D::Right, "ABCD"), Clue(1, 1, D::Down, "EFG"),
                                     Clue(1, 5, D::Right, "HIJKLM"), Clue(2, 2, D::RightDown, "NOPI"),
                                     Clue(4, 2, D::Down, "QJRS"), Clue(5, 3, D::Down, "TKUV")});
        AttachViews(crossword);
        Selection.Initialize(crossword);
        TakeEvents();
    }

    Word* Named(const std::string& name) const {
        if (name == "H1") return At(2, 1)->HorizontalWord;
        if (name == "V1") return At(1, 2)->VerticalWord;
        if (name == "H2") return At(2, 5)->HorizontalWord;
        if (name == "Va") return At(3, 2)->VerticalWord;
        if (name == "Vb") return At(4, 3)->VerticalWord;
        if (name == "Vc") return At(5, 4)->VerticalWord;
        ADD_FAILURE() << "no word " << name;
        return nullptr;
    }
};

TEST_F(SelectionTaps, OpeningSelectsTheFirstHorizontalClueOfTheTopLeftCell) {
    EXPECT_EQ(Selection.SelectedWord, Named("H1"));
    EXPECT_EQ(Selection.SelectedCell, At(2, 1));
    EXPECT_EQ(Background(At(2, 1)), Selected);
    for (int x = 3; x <= 5; ++x) EXPECT_EQ(Background(At(x, 1)), Highlighted) << x;
}

TEST_F(SelectionTaps, ReopeningAnnouncesTheFirstWordEvenIfItIsTheSelectedOne) {
    Selection.Initialize(*Data.Crossword());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"WordSelected"});
}

struct Tap {
    bool onClue;
    int x, y;
    const char* word;  // selected afterwards
    int cursorX, cursorY;
    bool announced;  // WordSelected published by this tap
};

struct TapCase {
    const char* name;
    std::vector<Tap> taps;  // starting from H1 selected, cursor on (2, 1)
};

TEST_F(SelectionTaps, TapRules) {
    const std::vector<TapCase> cases = {
        {"another cell of the selected word moves the cursor only", {{false, 4, 1, "H1", 4, 1, false}}},
        {"crossing at 2nd horizontal, 4th vertical letter: horizontal", {{false, 3, 5, "H2", 3, 5, true}}},
        {"crossing at 3rd letter of both: horizontal", {{false, 4, 5, "H2", 4, 5, true}}},
        {"crossing at 4th horizontal, 2nd vertical letter: vertical", {{false, 5, 5, "Vc", 5, 5, true}}},
        {"repeated taps on the cursor of a crossing toggle the direction",
         {{false, 3, 5, "H2", 3, 5, true},
          {false, 3, 5, "Va", 3, 5, true},
          {false, 3, 5, "H2", 3, 5, true},
          {false, 3, 5, "Va", 3, 5, true}}},
        {"repeated taps on the cursor of a single word keep it",
         {{false, 2, 5, "H2", 2, 5, true}, {false, 2, 5, "H2", 2, 5, false}, {false, 2, 5, "H2", 2, 5, false}}},
        {"a crossing keeps the selected vertical word",
         {{false, 3, 2, "Va", 3, 2, true}, {false, 3, 5, "Va", 3, 5, false}}},
        {"a crossing keeps the selected horizontal word",
         {{false, 2, 5, "H2", 2, 5, true}, {false, 5, 5, "H2", 5, 5, false}}},
        {"a two-clue cell toggles between its clues, cursor on the first cell",
         {{false, 3, 2, "Va", 3, 2, true},
          {true, 1, 1, "H1", 2, 1, true},
          {true, 1, 1, "V1", 1, 2, true},
          {true, 1, 1, "H1", 2, 1, true}}},
        {"a two-clue cell whose first word is selected gives its second", {{true, 1, 1, "V1", 1, 2, true}}},
        {"a one-clue cell always gives its word",
         {{true, 2, 2, "Va", 3, 2, true}, {false, 3, 4, "Va", 3, 4, false}, {true, 2, 2, "Va", 3, 2, false}}},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Selection.Initialize(*Data.Crossword());
        TakeEvents();
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            const Tap& tap = c.taps[i];
            SCOPED_TRACE("tap " + std::to_string(i + 1));
            if (tap.onClue)
                Selection.SelectQuestionCellFromField(ClueAt(tap.x, tap.y));
            else
                Selection.SelectLetterCellFromField(At(tap.x, tap.y));
            EXPECT_EQ(Selection.SelectedWord, Named(tap.word));
            EXPECT_EQ(Selection.SelectedCell, At(tap.cursorX, tap.cursorY));
            const std::vector<std::string> expected =
                tap.announced ? std::vector<std::string>{"WordSelected"} : std::vector<std::string>{};
            EXPECT_EQ(TakeEvents(), expected);
        }
    }
}

TEST_F(SelectionTaps, WordSelectedCarriesTheNewWordBeforeTheCursorMoves) {
    LetterCell* cursorWhenAnnounced = nullptr;
    auto* listener = Engine::GameObject::Create("Probe")->AddComponent<Crosswords::EventsListener>();
    listener->Subscribe(MetagameEvents::WordSelected,
                        [&](Word* const&) { cursorWhenAnnounced = Selection.SelectedCell; });
    Selection.SelectLetterCellFromField(At(5, 5));
    EXPECT_EQ(AnnouncedWords.back(), Named("Vc"));
    EXPECT_EQ(cursorWhenAnnounced, At(2, 1));  // the cursor follows after the announcement
}

TEST_F(SelectionTaps, DeselectedWordShowsErrorsAgainAndDefaultElsewhere) {
    // H1 gets a wrong letter at (3, 1) and a right one at (4, 1), then is checked.
    At(3, 1)->PutLetter("Z");
    At(4, 1)->PutLetter(At(4, 1)->CorrectLetter);
    At(3, 1)->MarkError();
    At(4, 1)->MarkError();
    Selection.SelectLetterCellFromField(At(3, 1));  // painted over by the selection again
    EXPECT_EQ(Background(At(3, 1)), Selected);

    Selection.SelectLetterCellFromField(At(5, 5));  // Vc: H1 is deselected
    EXPECT_EQ(Background(At(2, 1)), Default);
    EXPECT_EQ(Background(At(3, 1)), Error);
    EXPECT_EQ(Background(At(4, 1)), Default);
    EXPECT_EQ(Background(At(5, 1)), Default);
    EXPECT_EQ(Background(At(5, 4)), Highlighted);
    EXPECT_EQ(Background(At(5, 5)), Selected);
    EXPECT_EQ(Background(At(5, 6)), Highlighted);
    // Cells of no word involved keep what their views painted.
    EXPECT_EQ(Background(At(4, 5)), Engine::Color::White());
}

}  // namespace
}  // namespace FieldTests
