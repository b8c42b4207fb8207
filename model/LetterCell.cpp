/*
 * Moves one letter cell between its states as letters are typed, deleted, revealed or checked, and
 * asks the attached view to redraw. Solved withstands typing, deleting and checking; of these
 * methods only SetState can take a cell out of it.
 */
#include "model/LetterCell.h"


namespace Assets::Scripts::CrosswordModel {

LetterCell::LetterCell(int x, int y) : CellBase(x, y), CurrentLetter(EmptyChar) {}

void LetterCell::SetState(const std::string& letter, LetterCellState state) {
    CurrentLetter = letter;
    State = state;
}

void LetterCell::PutLetter(const std::string& letter) {
    if (State == LetterCellState::Solved) return;
    // Typing over a letter marked wrong also drops the mark: Error becomes Answered, and the new
    // letter is not compared until the next MarkError.
    State = LetterCellState::Answered;
    CurrentLetter = letter;
    Redraw();
}

void LetterCell::ResetLetter() {
    if (State == LetterCellState::Solved) return;
    State = LetterCellState::Empty;
    CurrentLetter = EmptyChar;
    Redraw();
}

void LetterCell::SetCorrectLetter() {
    State = LetterCellState::Solved;
    CurrentLetter = CorrectLetter;
    Redraw();
}

void LetterCell::MarkError() {
    switch (State) {
        case LetterCellState::Answered:
            // A correct letter stays Answered, so it is not locked and nothing is redrawn.
            if (CurrentLetter == CorrectLetter) return;
            State = LetterCellState::Error;
            Redraw();
            return;
        case LetterCellState::Error:
            // The state is already right; only the view is asked to show it again.
            Redraw();
            return;
        case LetterCellState::Empty:
        case LetterCellState::Solved:
            return;
    }
}

std::string LetterCell::ToString() const {
    std::string text = "(";
    text += std::to_string(X);
    text += ',';
    text += std::to_string(Y);
    text += ") - '" + CorrectLetter + "' - '" + CurrentLetter + "'";
    return text;
}

void LetterCell::Redraw() {
    // Play only reaches here once the field has attached the view.
    if (CellElement != nullptr) CellElement->UpdateLetterState();
}

}  // namespace Assets::Scripts::CrosswordModel
