/*
 * Converts between cell states and their one-character codes, and repairs stored progress in
 * place. RepairCells relies on the two predicates, which answer without throwing, whereas ToState
 * throws on an unknown code. Running the repair first therefore leaves no code in the paired part
 * of the strings that ToState would refuse.
 */
#include "model/CrosswordState.h"

#include <stdexcept>

namespace Assets::Scripts::CrosswordModel {

std::string CrosswordState::ToChar(LetterCellState state) {
    switch (state) {
        case LetterCellState::Empty: return std::string(Empty);
        case LetterCellState::Answered: return std::string(Answered);
        case LetterCellState::Solved: return std::string(Solved);
        case LetterCellState::Error: return std::string(Error);
    }
    // Reached only by a value outside the enumeration, since the four cases return.
    throw std::invalid_argument("Not supported state: " + Engine::EnumToString(state));
}

LetterCellState CrosswordState::ToState(std::string_view ch) {
    if (ch == Empty) return LetterCellState::Empty;
    if (ch == Answered) return LetterCellState::Answered;
    if (ch == Solved) return LetterCellState::Solved;
    if (ch == Error) return LetterCellState::Error;
    throw std::invalid_argument("Not supported ch: " + std::string(ch));
}

bool CrosswordState::IsStateCode(std::string_view ch) {
    return ch == Empty || ch == Answered || ch == Solved || ch == Error;
}

bool CrosswordState::IsLetter(char ch) { return ch == ' ' || (ch >= 'A' && ch <= 'Z'); }

std::vector<std::size_t> CrosswordState::RepairCells() {
    std::vector<std::size_t> emptied;
    for (std::size_t i = 0; i < Letters.size() && i < LettersState.size(); ++i) {
        if (IsLetter(Letters[i]) && IsStateCode(std::string_view(&LettersState[i], 1))) continue;
        // Both halves are reset even when one is damaged: 'Q' with the unknown code 'x' becomes a
        // space with the empty code.
        Letters[i] = ' ';
        LettersState[i] = Empty[0];
        emptied.push_back(i);
    }
    return emptied;
}

}  // namespace Assets::Scripts::CrosswordModel
