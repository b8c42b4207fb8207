#pragma once
// One letter of one or two answers: the correct letter, the letter the player
// put there, and whether it was typed, given by a hint or marked wrong.

#include <string>

#include "model/CellBase.h"
#include "model/ILetterCellView.h"
#include "model/LetterCellState.h"

namespace Assets::Scripts::CrosswordModel {

class Word;

class LetterCell : public CellBase {
public:
    // The current letter of every empty cell.
    static inline const std::string EmptyChar = " ";

    LetterCell(int x, int y);

    CrosswordModel::Word* VerticalWord = nullptr;    // not owned; may be empty
    CrosswordModel::Word* HorizontalWord = nullptr;  // not owned; may be empty
    std::string CorrectLetter;
    std::string CurrentLetter;
    LetterCellState State = LetterCellState::Empty;
    ILetterCellView* CellElement = nullptr;  // attached by the field; not owned

    bool IsEmpty() const { return CurrentLetter == EmptyChar; }

    // Puts back a saved letter and state; no checks, no redraw.
    void SetState(const std::string& letter, LetterCellState state);
    // The player typed a letter. A solved cell stays as it is.
    void PutLetter(const std::string& letter);
    // The player deleted the letter. A solved cell stays as it is.
    void ResetLetter();
    // A hint reveals the correct letter and locks the cell.
    void SetCorrectLetter();
    // A hint checks the typed letter and marks it when it is wrong.
    void MarkError();

    // "(x,y) - 'correct' - 'current'", for diagnostics.
    std::string ToString() const;

private:
    void Redraw();
};

}  // namespace Assets::Scripts::CrosswordModel
