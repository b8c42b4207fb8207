/*
 * Builds the playable grid from puzzle data and then lays the stored progress over it. Each
 * question yields a clue cell, a question and a word, and the word creates its letter cells or
 * shares those of words it crosses. The objects are owned through unique pointers, while the grid
 * and the links between questions, words and cells are plain pointers into them. Progress is two
 * strings with one place per letter cell in the order of GetLetterCells, so loading and saving
 * both depend on that order.
 */
#include "model/Crossword.h"

#include <stdexcept>
#include <type_traits>

#include "persistence/mapper/PlayerPrefsMapper.h"
#include "platform/core/Log.h"

namespace Assets::Scripts::CrosswordModel {

using Assets::Plugins::EntityToPlayerPrefs::PlayerPrefsMapper;

Crossword::Crossword(const CrosswordData& crosswordData, std::string_view idPostfix)
    : Width(crosswordData.Width), Height(crosswordData.Height) {
    // Checked before the casts below, where a negative size would turn into a huge unsigned one.
    if (Width < 0 || Height < 0)
        throw std::invalid_argument("Crossword. Grid size " + std::to_string(Width) + "x" + std::to_string(Height) +
                                    " is negative.");
    // One extra column and row let the 1-based positions index the grid directly; a width of 5
    // gives the columns 0 to 5.
    Cells.assign(static_cast<std::size_t>(Width) + 1,
                 std::vector<CellBase*>(static_cast<std::size_t>(Height) + 1, nullptr));
    // The id comes first because At names it in its error text during Build and LoadState uses it
    // as the key.
    BuildId(crosswordData, idPostfix);
    Questions.clear();
    Build(crosswordData);
    LoadState(Id);
}

// Walks row by row, left to right: (2,1) comes before (1,2). Stored states rely on this order, so
// changing it would put saved letters into the wrong cells.
std::vector<LetterCell*> Crossword::GetLetterCells() const {
    std::vector<LetterCell*> letterCells;
    for (int y = 1; y <= Height; ++y)
        for (int x = 1; x <= Width; ++x)
            if (auto* cell = dynamic_cast<LetterCell*>(Cells[x][y])) letterCells.push_back(cell);
    return letterCells;
}

void Crossword::BuildId(const CrosswordData& crosswordData, std::string_view idPostfix) {
    Id = Engine::EnumToString(crosswordData.Difficulty) + std::to_string(crosswordData.Number) + std::string(idPostfix);
}

void Crossword::Build(const CrosswordData& crosswordData) {
    for (const QuestionData& questionData : crosswordData.Questions) {
        auto* questionCell = dynamic_cast<QuestionCell*>(At(questionData.X, questionData.Y));
        // A clue cell may carry several questions; only the first one at a position creates it.
        if (questionCell == nullptr) questionCell = Place<QuestionCell>(questionData.X, questionData.Y);

        auto question = std::make_unique<Question>();
        question->QuestionText = questionData.Question;
        question->AnswerWord = questionData.Answer;
        question->Direction = questionData.Direction;
        question->QuestionCell = questionCell;
        // The plain pointer stays valid when the vector grows, since only the unique pointers move
        // and not the questions.
        Question* added = Questions.emplace_back(std::move(question)).get();
        questionCell->Questions.push_back(added);

        Word* word = CreateWord(questionData);
        added->Word = word;
        word->Question = added;
    }
}

Word* Crossword::CreateWord(const QuestionData& questionData) {
    auto word = std::make_unique<Word>();
    // Must come before SetStartPosition: an unsupported direction throws here, while the switch
    // there would pass it over silently.
    word->Orientation = GetWordOrientation(questionData.Direction);
    SetStartPosition(*word, questionData);
    word->Letters = questionData.Answer;
    CreateWordCells(*word);
    return _words.emplace_back(std::move(word)).get();
}

WordOrientation Crossword::GetWordOrientation(QuestionDirection direction) {
    switch (direction) {
        case QuestionDirection::Right:
        case QuestionDirection::UpRight:
        case QuestionDirection::DownRight:
            return WordOrientation::Horizontal;
        case QuestionDirection::Down:
        case QuestionDirection::RightDown:
        case QuestionDirection::LeftDown:
            return WordOrientation::Vertical;
    }
    throw std::invalid_argument("Not supported question direction: " +
                                std::to_string(static_cast<std::underlying_type_t<QuestionDirection>>(direction)));
}

// The first step leaves the clue cell and the orientation sets the run from there. For a clue at
// (3,4), UpRight starts at (3,3) and runs right, while RightDown starts at (4,4) and runs down.
void Crossword::SetStartPosition(Word& word, const QuestionData& questionData) {
    int x = questionData.X;
    int y = questionData.Y;
    switch (questionData.Direction) {
        case QuestionDirection::Right: x += 1; break;
        case QuestionDirection::UpRight: y -= 1; break;
        case QuestionDirection::DownRight: y += 1; break;
        case QuestionDirection::Down: y += 1; break;
        case QuestionDirection::RightDown: x += 1; break;
        case QuestionDirection::LeftDown: x -= 1; break;
    }
    word.StartX = x;
    word.StartY = y;
}

// A horizontal word of four letters from (2,3) takes the columns 2 to 5 of row 3. A word that runs
// off the grid makes At throw, which ends the construction of the crossword.
void Crossword::CreateWordCells(Word& word) {
    const bool horizontal = word.Orientation == WordOrientation::Horizontal;
    word.Cells.assign(word.Letters.size(), nullptr);
    for (std::size_t i = 0; i < word.Letters.size(); ++i) {
        const int offset = static_cast<int>(i);
        const int x = horizontal ? word.StartX + offset : word.StartX;
        const int y = horizontal ? word.StartY : word.StartY + offset;
        auto* cell = dynamic_cast<LetterCell*>(At(x, y));
        // At a crossing the existing cell is shared and keeps the correct letter given by the word
        // that created it.
        if (cell == nullptr) {
            cell = Place<LetterCell>(x, y);
            cell->CorrectLetter = std::string(1, word.Letters[i]);
        }
        word.Cells[i] = cell;
        // The address remains good after CreateWord moves the unique pointer into _words, because
        // the word itself stays where it is.
        if (horizontal)
            cell->HorizontalWord = &word;
        else
            cell->VerticalWord = &word;
    }
}

void Crossword::LoadState(const std::string& crosswordId) {
    Engine::Log::Info("Load state for crossword: " + crosswordId);
    _crosswordState = PlayerPrefsMapper::Load<CrosswordState>(crosswordId);
    // No stored letters means there is no progress to restore, so the cells stay as built.
    if (_crosswordState.Letters.empty()) return;

    // A record that does not fit this puzzle (saved for an older version of it,
    // or damaged) is ignored: the puzzle opens empty and the next save
    // overwrites the record.
    const std::vector<LetterCell*> letterCells = GetLetterCells();
    const std::string& letters = _crosswordState.Letters;
    const std::string& states = _crosswordState.LettersState;
    std::string fault;
    // Both strings are indexed by cell number below, so each must have exactly one character per
    // letter cell.
    if (letters.size() != letterCells.size() || states.size() != letterCells.size()) {
        fault = "it holds " + std::to_string(letters.size()) + " letters and " + std::to_string(states.size()) +
                " states for " + std::to_string(letterCells.size()) + " letter cells";
        Engine::Log::Warning("Crossword. Stored state of " + crosswordId + " ignored: " + fault + ".");
        return;
    }
    // A damaged cell costs that cell only.
    if (const auto emptied = _crosswordState.RepairCells(); !emptied.empty()) {
        std::string cells;
        // At most ten cell indices are listed: with twelve emptied cells the text shows ten and
        // then the dots.
        for (std::size_t i = 0; i < emptied.size() && i < 10; ++i) cells += (i ? ", " : "") + std::to_string(emptied[i]);
        if (emptied.size() > 10) cells += ", ...";
        Engine::Log::Warning("Crossword. Stored state of " + crosswordId + ": " + std::to_string(emptied.size()) +
                             " cell" + (emptied.size() == 1 ? "" : "s") + " with a letter or state outside A-Z and " +
                             "the state codes left empty (" + cells + ").");
    }

    // Both references point into _crosswordState, so this loop reads the strings as RepairCells
    // left them.
    for (std::size_t i = 0; i < letterCells.size(); ++i)
        letterCells[i]->SetState(std::string(1, letters[i]), CrosswordState::ToState(std::string_view(&states[i], 1)));
}

void Crossword::SaveState() {
    _crosswordState.Letters = "";
    _crosswordState.LettersState = "";
    for (const LetterCell* cell : GetLetterCells()) {
        // An empty cell is written as EmptyChar to hold its place; leaving it out would shift the
        // letters after it and make the lengths disagree on loading.
        _crosswordState.Letters += cell->CurrentLetter.empty() ? LetterCell::EmptyChar : cell->CurrentLetter;
        _crosswordState.LettersState += CrosswordState::ToChar(cell->State);
    }
    PlayerPrefsMapper::Save(_crosswordState);
}

// Returns the slot by reference so that Place can fill it. Both bounds are inclusive, matching the
// extra column and row of Cells.
CellBase*& Crossword::At(int x, int y) {
    if (x < 0 || y < 0 || x > Width || y > Height)
        throw std::out_of_range("Crossword. Position (" + std::to_string(x) + "," + std::to_string(y) +
                                ") lies outside the " + std::to_string(Width) + "x" + std::to_string(Height) +
                                " grid of " + Id + ".");
    return Cells[x][y];
}

// Ownership goes to _cells, and the grid slot only borrows the pointer, which stays valid as
// _cells grows.
template <class Cell>
Cell* Crossword::Place(int x, int y) {
    auto cell = std::make_unique<Cell>(x, y);
    Cell* placed = cell.get();
    _cells.push_back(std::move(cell));
    At(x, y) = placed;
    return placed;
}

}  // namespace Assets::Scripts::CrosswordModel
