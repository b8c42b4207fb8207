#pragma once
// One puzzle built from its record: the grid of clue and letter cells, one
// question per clue and one word per answer, linked both ways, plus the
// player's stored letters. The crossword owns everything it builds.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/CellBase.h"
#include "model/CrosswordData.h"
#include "model/CrosswordState.h"
#include "model/LetterCell.h"
#include "model/Question.h"
#include "model/QuestionCell.h"
#include "model/Word.h"
#include "model/WordOrientation.h"

namespace Assets::Scripts::CrosswordModel {

class Crossword {
public:
    // Builds the whole model from the record and loads the stored state.
    // Throws std::invalid_argument "Not supported question direction: <n>" for
    // an unknown direction, and std::out_of_range for a position that lies
    // outside the grid array (records are checked when the pool is loaded).
    Crossword(const CrosswordData& crosswordData, std::string_view idPostfix);

    Crossword(const Crossword&) = delete;
    Crossword& operator=(const Crossword&) = delete;
    Crossword(Crossword&&) = default;
    Crossword& operator=(Crossword&&) = default;
    ~Crossword() = default;

    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // (Width + 1) x (Height + 1), indexed Cells[x][y]; row 0 and column 0 stay
    // empty. Not owned: the crossword keeps every cell it created.
    std::vector<std::vector<CellBase*>> Cells;
    // Every clue in record order.
    std::vector<std::unique_ptr<Question>> Questions;
    std::string Id;

    std::int32_t Size() const { return Width * Height; }

    // A fresh list of the letter cells in reading order: rows top to bottom,
    // columns left to right within a row.
    std::vector<LetterCell*> GetLetterCells() const;

    // Rebuilds the stored strings from the cells and saves them (with a flush).
    void SaveState();

private:
    void BuildId(const CrosswordData& crosswordData, std::string_view idPostfix);
    void Build(const CrosswordData& crosswordData);
    Word* CreateWord(const QuestionData& questionData);
    static WordOrientation GetWordOrientation(QuestionDirection direction);
    static void SetStartPosition(Word& word, const QuestionData& questionData);
    void CreateWordCells(Word& word);
    void LoadState(const std::string& crosswordId);

    CellBase*& At(int x, int y);
    template <class Cell>
    Cell* Place(int x, int y);

    std::vector<std::unique_ptr<CellBase>> _cells;
    std::vector<std::unique_ptr<Word>> _words;
    CrosswordState _crosswordState;
};

}  // namespace Assets::Scripts::CrosswordModel
