// Building the grid, the clues and the words from a puzzle record.

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "model/Crossword.h"
#include "tests/model/MemoryStoreScope.h"
#include "tests/model/SamplePuzzles.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Assets::Scripts::CrosswordModel;
using Assets::Scripts::Difficulty;
using Tests::Clue;

// Building a crossword also loads its saved letters, so even tests that look only at the grid need
// a store scope. The log capture takes the messages that loading writes.
class CrosswordTest : public ::testing::Test {
protected:
    Tests::MemoryStoreScope store;
    Engine::Testing::LogCapture log;
};

// Cells is indexed column first. The cast gives null for an empty slot or a cell of the other
// kind, so callers check the result before using it. The indexes are not checked and must lie
// inside the grid array.
LetterCell* LetterAt(const Crossword& crossword, int x, int y) { return dynamic_cast<LetterCell*>(crossword.Cells[x][y]); }
QuestionCell* ClueAt(const Crossword& crossword, int x, int y) {
    return dynamic_cast<QuestionCell*>(crossword.Cells[x][y]);
}

// Keeps the order of the word's letters, so a comparison checks the running direction as well as
// the cells covered.
std::vector<std::pair<int, int>> Positions(const Word& word) {
    std::vector<std::pair<int, int>> positions;
    for (const LetterCell* cell : word.Cells) positions.emplace_back(cell->X, cell->Y);
    return positions;
}

TEST_F(CrosswordTest, BuildsEveryCellClueAndWordOfTheRecord) {
    const CrosswordData record = Tests::Sample5x5();
    Crossword crossword(record, "");

    EXPECT_EQ(crossword.Width, 5);
    EXPECT_EQ(crossword.Height, 5);
    EXPECT_EQ(crossword.Size(), 25);
    // Coordinates start at 1 and index the array directly, so each dimension has one slot more
    // than the grid: 6 for a width of 5. Size() counts the playable 5 by 5 only.
    ASSERT_EQ(crossword.Cells.size(), 6u);
    ASSERT_EQ(crossword.Cells[0].size(), 6u);

    // Row 0 and column 0 stay empty; the playable area is covered.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(crossword.Cells[0][i], nullptr);
        EXPECT_EQ(crossword.Cells[i][0], nullptr);
    }
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            // An ASSERT, since the next lines read through this pointer.
            ASSERT_NE(crossword.Cells[x][y], nullptr) << x << "," << y;
            EXPECT_EQ(crossword.Cells[x][y]->X, x);
            EXPECT_EQ(crossword.Cells[x][y]->Y, y);
        }

    // Clues in record order, each linked to its cell and its word both ways.
    ASSERT_EQ(crossword.Questions.size(), record.Questions.size());
    for (std::size_t i = 0; i < record.Questions.size(); ++i) {
        const Question& question = *crossword.Questions[i];
        const QuestionData& data = record.Questions[i];
        EXPECT_EQ(question.QuestionText, data.Question);
        EXPECT_EQ(question.AnswerWord, data.Answer);
        EXPECT_EQ(question.Direction, data.Direction);
        EXPECT_EQ(question.QuestionCell, ClueAt(crossword, data.X, data.Y));
        ASSERT_NE(question.Word, nullptr);
        // Compares addresses, not contents: the word must point back to this very question.
        EXPECT_EQ(question.Word->Question, &question);
        EXPECT_EQ(question.Word->Letters, data.Answer);
        ASSERT_EQ(question.Word->Cells.size(), data.Answer.size());
        for (std::size_t k = 0; k < data.Answer.size(); ++k) {
            const LetterCell* cell = question.Word->Cells[k];
            EXPECT_EQ(cell->CorrectLetter, std::string(1, data.Answer[k]));
            // A cell has one slot for each orientation, so the word's orientation decides which
            // slot must point to it.
            const Word* through =
                question.Word->Orientation == WordOrientation::Horizontal ? cell->HorizontalWord : cell->VerticalWord;
            EXPECT_EQ(through, question.Word);
        }
    }

    // Two clues at one position share one clue cell, in record order.
    const QuestionCell* corner = ClueAt(crossword, 1, 1);
    ASSERT_NE(corner, nullptr);
    ASSERT_EQ(corner->Questions.size(), 2u);
    // The crossword holds the questions in smart pointers and the cell has plain ones, so the
    // cell's pointers are good only while the crossword lives.
    EXPECT_EQ(corner->Questions[0], crossword.Questions[0].get());
    EXPECT_EQ(corner->Questions[1], crossword.Questions[1].get());
    EXPECT_EQ(ClueAt(crossword, 3, 1)->Questions.size(), 1u);

    // A crossing cell belongs to one horizontal and one vertical word.
    const LetterCell* crossing = LetterAt(crossword, 2, 2);
    ASSERT_NE(crossing, nullptr);
    // Clue 1 runs across through (2,2) and clue 0 runs down through it, so each fills a different
    // slot of the same cell.
    EXPECT_EQ(crossing->HorizontalWord, crossword.Questions[1]->Word);
    EXPECT_EQ(crossing->VerticalWord, crossword.Questions[0]->Word);
    // A letter cell of one answer only has the other word empty.
    EXPECT_EQ(LetterAt(crossword, 2, 1)->HorizontalWord, nullptr);
    // Code that follows either word pointer must allow for null: (2,1) lies only in a vertical
    // word and (1,2) only in a horizontal one.
    EXPECT_EQ(LetterAt(crossword, 1, 2)->VerticalWord, nullptr);

    // Nothing was stored for this puzzle, so loading leaves the cells blank. The view pointer is
    // null until somebody sets it.
    for (const LetterCell* cell : crossword.GetLetterCells()) {
        EXPECT_EQ(cell->State, LetterCellState::Empty);
        EXPECT_EQ(cell->CurrentLetter, LetterCell::EmptyChar);
        EXPECT_EQ(cell->CellElement, nullptr);
    }
}

TEST_F(CrosswordTest, EachDirectionStartsAndRunsAsItSays) {
    struct Case {
        QuestionDirection direction;
        int x, y;
        WordOrientation orientation;
        std::vector<std::pair<int, int>> cells;
    };
    // With y growing downwards, a two-part name gives first the neighbour of the clue where the
    // word starts, then the way it runs. From (3,5), UpRight starts above at (3,4) and runs right,
    // while RightDown starts at (4,5) and runs down. Right and Down start and run the same way.
    const std::vector<Case> cases = {
        {QuestionDirection::Right, 3, 5, WordOrientation::Horizontal, {{4, 5}, {5, 5}}},
        {QuestionDirection::UpRight, 3, 5, WordOrientation::Horizontal, {{3, 4}, {4, 4}, {5, 4}, {6, 4}}},
        {QuestionDirection::DownRight, 3, 5, WordOrientation::Horizontal, {{3, 6}, {4, 6}}},
        {QuestionDirection::Down, 3, 5, WordOrientation::Vertical, {{3, 6}, {3, 7}}},
        {QuestionDirection::RightDown, 3, 5, WordOrientation::Vertical, {{4, 5}, {4, 6}, {4, 7}}},
        {QuestionDirection::LeftDown, 3, 5, WordOrientation::Vertical, {{2, 5}, {2, 6}}},
    };
    for (const Case& c : cases) {
        CrosswordData record;
        // The cases reach x = 6 and y = 7, so a grid of 8 by 8 holds them all.
        record.Width = 8;
        record.Height = 8;
        // The answer gets one letter for each expected cell, so the length of the word follows
        // from the case.
        record.Questions = {Clue(c.x, c.y, "Clue", std::string(c.cells.size(), 'W'), c.direction)};
        Crossword crossword(record, "");
        const Word& word = *crossword.Questions[0]->Word;
        EXPECT_EQ(word.Orientation, c.orientation) << Engine::EnumToString(c.direction);
        EXPECT_EQ(word.StartX, c.cells.front().first) << Engine::EnumToString(c.direction);
        EXPECT_EQ(word.StartY, c.cells.front().second) << Engine::EnumToString(c.direction);
        EXPECT_EQ(Positions(word), c.cells) << Engine::EnumToString(c.direction);
    }
}

TEST_F(CrosswordTest, TheFirstAnswerToReachACellFixesItsLetter) {
    // Crossing answers that disagree: the one earlier in the record wins.
    CrosswordData record;
    record.Width = 3;
    record.Height = 3;
    record.Questions = {
        Clue(1, 1, "Across", "XY", QuestionDirection::DownRight),  // (1,2) (2,2)
        Clue(1, 1, "Down", "PQ", QuestionDirection::RightDown),    // (2,1) (2,2)
    };
    Crossword crossword(record, "");
    const LetterCell* shared = LetterAt(crossword, 2, 2);
    ASSERT_NE(shared, nullptr);
    // At (2,2) the first answer wants Y and the second wants Q. The second finds a cell already
    // there and leaves its letter alone.
    EXPECT_EQ(shared->CorrectLetter, "Y");
    // The later word still takes the shared cell, so the letters in a word's cells need not spell
    // its answer: here they read P, Y for "PQ".
    EXPECT_EQ(crossword.Questions[1]->Word->Cells[1], shared);
    EXPECT_EQ(shared->HorizontalWord, crossword.Questions[0]->Word);
    EXPECT_EQ(shared->VerticalWord, crossword.Questions[1]->Word);
}

TEST_F(CrosswordTest, LetterCellsComeInReadingOrder) {
    Crossword crossword(Tests::Sample5x5(), "");
    const auto cells = crossword.GetLetterCells();
    std::string letters;
    // Zero lies before every playable position, because rows and columns count from 1, so the
    // first cell passes the order check as well.
    int previousRow = 0, previousColumn = 0;
    for (const LetterCell* cell : cells) {
        letters += cell->CorrectLetter;
        EXPECT_TRUE(cell->Y > previousRow || (cell->Y == previousRow && cell->X > previousColumn));
        previousRow = cell->Y;
        previousColumn = cell->X;
    }
    // This order also decides which index a cell has in the saved strings. A different order would
    // put stored letters into the wrong cells.
    EXPECT_EQ(letters, Tests::Sample5x5Letters);
}

TEST_F(CrosswordTest, AGridWithoutRowsOrColumnsHasNoLetterCells) {
    // std::pair is written out because a loop over a braced list needs elements of one deducible
    // type.
    for (auto [width, height] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{0, 0}}) {
        CrosswordData record;
        record.Width = width;
        record.Height = height;
        Crossword crossword(record, "");
        EXPECT_TRUE(crossword.GetLetterCells().empty());
        // Size is width times height, so one zero is enough: 4 times 0 gives 0.
        EXPECT_EQ(crossword.Size(), 0);
    }
}

TEST_F(CrosswordTest, IdIsDifficultyNumberAndPostfix) {
    struct Case {
        Difficulty difficulty;
        int number;
        const char* postfix;
        const char* id;
    };
    for (const Case& c : {Case{Difficulty::Normal, 12, "", "Normal12"}, Case{Difficulty::Normal, 12, "_de", "Normal12_de"},
                          Case{Difficulty::Easy, 1, "", "Easy1"}, Case{Difficulty::Difficult, 150, "_de", "Difficult150_de"}}) {
        CrosswordData record = Tests::Sample5x5(c.difficulty, c.number);
        // The id is part of the storage key, so a change in its format would cut players off from
        // letters saved under the old one.
        EXPECT_EQ(Crossword(record, c.postfix).Id, c.id);
    }
}

TEST_F(CrosswordTest, AnUnknownDirectionStopsConstruction) {
    CrosswordData record = Tests::Sample5x5();
    // No direction has the value 7. The bad clue comes after three good ones, so one wrong clue
    // anywhere is enough to refuse the whole record.
    record.Questions[3].Direction = static_cast<QuestionDirection>(7);
    try {
        Crossword crossword(record, "");
        FAIL() << "built a crossword with direction 7";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not supported question direction: 7");
    }
}

TEST_F(CrosswordTest, APositionOutsideTheGridIsRefusedNotWrittenPast) {
    // Pool records are checked at load; a record built directly must still not write past the grid.
    CrosswordData record;
    record.Width = 3;
    record.Height = 3;
    // Starting at (2,1), four letters need columns 2 to 5, but the array ends at column 3, so the
    // third letter is already outside.
    record.Questions = {Clue(1, 1, "Too long", "ABCD", QuestionDirection::Right)};
    EXPECT_THROW(Crossword(record, ""), std::out_of_range);
    // Row 0 lies inside the array, so this one builds (the pool loader refuses it).
    record.Questions = {Clue(1, 1, "Up", "AB", QuestionDirection::UpRight)};
    EXPECT_NO_THROW(Crossword(record, ""));
    // Here the clue itself lies outside: column 9 of a grid with 3.
    record.Questions = {Clue(9, 1, "Far", "AB", QuestionDirection::Down)};
    EXPECT_THROW(Crossword(record, ""), std::out_of_range);
}

}  // namespace
