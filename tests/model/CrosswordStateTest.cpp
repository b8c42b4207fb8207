// The stored letters of one puzzle: codes, saving, loading, and stored
// records that do not fit the puzzle.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/Crossword.h"
#include "model/CrosswordState.h"
#include "tests/model/MemoryStoreScope.h"
#include "tests/model/SamplePuzzles.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Assets::Scripts::CrosswordModel;
using Assets::Scripts::Difficulty;

// The keys are spelled out here instead of being taken from the model, so a change in the key
// format fails these tests even if saving and loading still agree with each other.
const std::string LettersKey = "__entity.CrosswordState.Easy1.Letters";
const std::string StatesKey = "__entity.CrosswordState.Easy1.LettersState";

// Crosswords get only a record and a postfix, never the store, yet what they save is read back
// through Prefs(). The store scope must therefore be alive before a test builds its first
// crossword. gtest creates the fixture anew for each test.
class CrosswordStateTest : public ::testing::Test {
protected:
    Engine::IPreferenceStore& Prefs() { return *store.Store; }
    // Writes both strings past SaveState, so a test can plant records that SaveState would not
    // produce, such as two strings of unequal length. The default id matches LettersKey and
    // StatesKey.
    void Store(const std::string& letters, const std::string& states, const std::string& id = "Easy1") {
        Prefs().SetString("__entity.CrosswordState." + id + ".Letters", letters);
        Prefs().SetString("__entity.CrosswordState." + id + ".LettersState", states);
    }
    // Follows the order of GetLetterCells, which is also the order of the stored string, so the
    // two can be compared directly. An empty cell adds a space and keeps later letters at their
    // index.
    static std::string CurrentLetters(const Crossword& crossword) {
        std::string letters;
        for (const LetterCell* cell : crossword.GetLetterCells()) letters += cell->CurrentLetter;
        return letters;
    }
    static std::string States(const Crossword& crossword) {
        std::string states;
        for (const LetterCell* cell : crossword.GetLetterCells()) states += CrosswordState::ToChar(cell->State);
        return states;
    }

    // Members are built in this order and destroyed in reverse, so the log capture lives entirely
    // within the store scope.
    Tests::MemoryStoreScope store;
    Engine::Testing::LogCapture log;
};

TEST(CrosswordStateCodes, EachStateHasItsCode) {
    // One table drives both directions, so the two conversions must stay inverses. The codes end
    // up in stored records, so changing one would alter how records saved earlier are read.
    const std::vector<std::pair<LetterCellState, std::string>> codes = {
        {LetterCellState::Empty, " "}, {LetterCellState::Answered, "a"},
        {LetterCellState::Solved, "s"}, {LetterCellState::Error, "e"}};
    for (const auto& [state, code] : codes) {
        EXPECT_EQ(CrosswordState::ToChar(state), code);
        EXPECT_EQ(CrosswordState::ToState(code), state);
    }
}

TEST(CrosswordStateCodes, UnknownCodesAndStatesAreErrors) {
    // "A" and "S" show that case matters, and "as" that a valid first character is not enough.
    for (const char* text : {"x", "A", "", "as", "S"}) {
        try {
            CrosswordState::ToState(text);
            // Reached only when nothing was thrown. ADD_FAILURE does not leave the test, so the
            // remaining codes are still tried.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Not supported ch: ") + text);
        }
    }
    try {
        CrosswordState::ToChar(static_cast<LetterCellState>(9));
        ADD_FAILURE() << "coded state 9";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not supported state: 9");
    }
}

TEST_F(CrosswordStateTest, WorkedExampleIsStoredUnderTheCrosswordId) {
    // Four letter cells in reading order: (2,1) (3,1) on top, (2,2) (3,2) below.
    CrosswordData record;
    record.Number = 1;
    record.Difficulty = Difficulty::Easy;
    record.Width = 3;
    record.Height = 2;
    // A Right clue starts its word in the next column: "AB" from (1,1) fills (2,1) and (3,1), "BC"
    // from (1,2) fills (2,2) and (3,2). Width 3 is just enough.
    record.Questions = {Tests::Clue(1, 1, "Top", "AB", QuestionDirection::Right),
                        Tests::Clue(1, 2, "Low", "BC", QuestionDirection::Right)};
    Crossword crossword(record, "");
    auto cells = crossword.GetLetterCells();
    // An ASSERT, because the lines below index up to cells[3] and must not run on a shorter list.
    ASSERT_EQ(cells.size(), 4u);
    cells[1]->PutLetter("A");
    cells[2]->SetCorrectLetter();  // B
    cells[3]->PutLetter("C");
    // "C" is the right letter here, and MarkError leaves right letters alone. Changing the correct
    // letter first makes the cell wrong, so it can reach the Error state.
    cells[3]->CorrectLetter = "X";
    cells[3]->MarkError();
    // Read after the cell changes, so that the difference checked below belongs to SaveState
    // alone.
    const int flushes = store.Store->FlushCount();

    crossword.SaveState();

    // Index i of both strings describes cells[i]: 0 is untouched, 1 is A answered, 2 is B solved,
    // 3 is C in error.
    EXPECT_EQ(Prefs().GetString(LettersKey), " ABC");
    EXPECT_EQ(Prefs().GetString(StatesKey), " ase");
    EXPECT_EQ(store.Store->Keys(), (std::vector<std::string>{LettersKey, StatesKey}));
    // Both strings go out with a single flush.
    EXPECT_EQ(store.Store->FlushCount(), flushes + 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "Load state for crossword: Easy1"));
}

TEST_F(CrosswordStateTest, ANeverPlayedPuzzleOpensEmptyAndSavesOneCharacterPerCell) {
    Crossword crossword(Tests::Sample5x5(), "");
    EXPECT_EQ(States(crossword), std::string(20, ' '));
    EXPECT_TRUE(store.Store->Keys().empty());  // loading writes nothing

    // Index 5 in the list becomes index 5 in both strings: five spaces, the character, then
    // fourteen spaces to make up 20.
    crossword.GetLetterCells()[5]->PutLetter("E");
    crossword.SaveState();
    EXPECT_EQ(Prefs().GetString(LettersKey), "     E              ");
    EXPECT_EQ(Prefs().GetString(StatesKey), "     a              ");
}

TEST_F(CrosswordStateTest, SavedLettersComeBackWithTheirStates) {
    {
        // The block ends the life of the first crossword, so the second can learn about the
        // letters only from the store.
        Crossword first(Tests::Sample5x5(), "");
        auto cells = first.GetLetterCells();
        cells[0]->SetCorrectLetter();  // A, solved by a hint
        cells[1]->PutLetter("X");      // wrong, never checked
        // PutLetter does not compare with the correct letter, so this cell and the wrong one
        // before it are both saved as Answered.
        cells[2]->PutLetter("B");      // right
        cells[3]->PutLetter("Z");
        cells[3]->MarkError();         // checked and wrong
        first.SaveState();
    }
    Crossword second(Tests::Sample5x5(), "");
    auto cells = second.GetLetterCells();
    EXPECT_EQ(cells[0]->State, LetterCellState::Solved);
    EXPECT_EQ(cells[0]->CurrentLetter, "A");
    EXPECT_EQ(cells[1]->State, LetterCellState::Answered);
    EXPECT_EQ(cells[1]->CurrentLetter, "X");
    EXPECT_EQ(cells[2]->State, LetterCellState::Answered);
    EXPECT_EQ(cells[3]->State, LetterCellState::Error);
    EXPECT_EQ(cells[3]->CurrentLetter, "Z");
    EXPECT_TRUE(cells[4]->IsEmpty());
    EXPECT_EQ(cells[4]->State, LetterCellState::Empty);

    // A solved cell cannot be typed over after loading.
    cells[0]->PutLetter("Q");
    EXPECT_EQ(cells[0]->CurrentLetter, "A");
    EXPECT_EQ(cells[0]->State, LetterCellState::Solved);
}

TEST_F(CrosswordStateTest, ErrorMarksWithoutALaterSaveAreNotKept) {
    {
        Crossword first(Tests::Sample5x5(), "");
        first.GetLetterCells()[1]->PutLetter("X");
        first.SaveState();
        // Changes the state in memory only. The stored code is still 'a', which is why the second
        // crossword shows Answered.
        first.GetLetterCells()[1]->MarkError();  // checking publishes no save
    }
    Crossword second(Tests::Sample5x5(), "");
    EXPECT_EQ(second.GetLetterCells()[1]->State, LetterCellState::Answered);
}

TEST_F(CrosswordStateTest, PoolsWithTheSameNumberKeepSeparateRecords) {
    // Difficulty and number are equal, so the postfix alone separates Normal3 from Normal3_de.
    // Both crosswords are alive at once, and the second save must not touch the first record.
    Crossword english(Tests::Sample5x5(Difficulty::Normal, 3), "");
    Crossword german(Tests::Sample5x5(Difficulty::Normal, 3), "_de");
    english.GetLetterCells()[0]->PutLetter("E");
    english.SaveState();
    german.GetLetterCells()[0]->PutLetter("G");
    german.SaveState();
    EXPECT_EQ(Prefs().GetString("__entity.CrosswordState.Normal3.Letters")[0], 'E');
    EXPECT_EQ(Prefs().GetString("__entity.CrosswordState.Normal3_de.Letters")[0], 'G');
    EXPECT_EQ(CurrentLetters(Crossword(Tests::Sample5x5(Difficulty::Normal, 3), "_de"))[0], 'G');
}

TEST_F(CrosswordStateTest, ARecordThatDoesNotFitIsIgnoredAndOverwrittenByTheNextSave) {
    const std::string blank(20, ' ');
    struct Case {
        const char* name;
        std::string letters, states;
    };
    // The puzzle has 20 letter cells, so each string needs exactly 20 characters. The last two
    // cases have letters of the right length, so the length of the states must be checked
    // separately.
    const std::vector<Case> cases = {
        {"shorter", "AB", "aa"},
        {"longer", std::string(21, 'A'), std::string(21, 'a')},
        {"states shorter than letters", std::string(20, 'A'), std::string(19, 'a')},
        {"states missing", std::string(20, 'A'), ""},
    };
    for (const Case& c : cases) {
        // Replaces the valid record that the previous case saved at its end, so the cases do not
        // depend on their order.
        Store(c.letters, c.states);
        log.Clear();
        // Set up before the crossword is built, because loading, and with it the warning, happens
        // in the constructor.
        log.ExpectWarning("Crossword. Stored state of Easy1 ignored: ");

        Crossword crossword(Tests::Sample5x5(), "");

        // The record is dropped as a whole: the first two cells do not take "AB" from the shorter
        // one.
        EXPECT_EQ(CurrentLetters(crossword), blank) << c.name;
        EXPECT_EQ(States(crossword), blank) << c.name;
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Stored state of Easy1 ignored")) << c.name;
        // Left in the store until the next save replaces it.
        EXPECT_EQ(Prefs().GetString(LettersKey), c.letters) << c.name;

        crossword.GetLetterCells()[0]->PutLetter("A");
        crossword.SaveState();
        EXPECT_EQ(Prefs().GetString(LettersKey), "A" + std::string(19, ' ')) << c.name;
        EXPECT_EQ(Prefs().GetString(StatesKey), "a" + std::string(19, ' ')) << c.name;
        EXPECT_EQ(CurrentLetters(Crossword(Tests::Sample5x5(), ""))[0], 'A') << c.name;
    }
}

// Damage the store cannot see costs the damaged cell only: it opens empty, the
// other cells keep their letters, and the next save writes the repaired record.
TEST_F(CrosswordStateTest, ACellOutsideItsAlphabetIsEmptiedAloneWithAWarning) {
    // Four used cells and 16 blanks make the required 20, so the length check passes and only the
    // check of single cells can react.
    const std::string letters = "ABCD" + std::string(16, ' ');
    const std::string states = "aase" + std::string(16, ' ');
    struct Case {
        const char* name;
        std::size_t cell;
        bool inLetters;
        char damage;
    };
    // 'a' ^ 0x02 turns 0x61 into 0x63, which is 'c' and no state code. The NUL is assigned as a
    // char, so the string keeps its 20 characters.
    const std::vector<Case> cases = {
        {"a flipped bit in a state", 1, false, static_cast<char>('a' ^ 0x02)},
        {"a capital state code", 3, false, 'E'},
        {"a lowercase letter", 0, true, 'b'},
        {"a digit", 2, true, '7'},
        {"a byte of invalid UTF-8", 3, true, '\xFF'},
        {"a NUL", 1, true, '\0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string badLetters = letters, badStates = states;
        (c.inLetters ? badLetters : badStates)[c.cell] = c.damage;
        Store(badLetters, badStates);
        log.Clear();
        log.ExpectWarning("Crossword. Stored state of Easy1: 1 cell ");

        Crossword crossword(Tests::Sample5x5(), "");

        std::string expectedLetters = letters, expectedStates = states;
        // The cell is blanked in both strings although only one was damaged. With 'b' at cell 0
        // the letters become " BCD" and the states " ase", each followed by 16 spaces.
        expectedLetters[c.cell] = ' ';
        expectedStates[c.cell] = ' ';
        EXPECT_EQ(CurrentLetters(crossword), expectedLetters);
        EXPECT_EQ(States(crossword), expectedStates);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "(" + std::to_string(c.cell) + ")"));
        // No cell is edited before this save, so what it writes is exactly the repaired state from
        // loading.
        crossword.SaveState();
        EXPECT_EQ(Prefs().GetString(LettersKey), expectedLetters);
        EXPECT_EQ(Prefs().GetString(StatesKey), expectedStates);
    }
}

TEST_F(CrosswordStateTest, AnEmptyStoredLettersStringMeansNothingWasSaved) {
    Store("", "garbage");
    Crossword crossword(Tests::Sample5x5(), "");
    EXPECT_EQ(States(crossword), std::string(20, ' '));
    // The states have the wrong length too, but without stored letters they are not judged, so no
    // warning appears.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

}  // namespace
