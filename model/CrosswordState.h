#pragma once
// The player's progress in one puzzle, stored under the crossword id: the
// letter and the state code of every letter cell, in reading order.

#include <string>
#include <string_view>
#include <vector>
#include <cstddef>

#include "model/LetterCellState.h"

namespace Assets::Scripts::CrosswordModel {

class CrosswordState {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.CrosswordModel.CrosswordState";

    // State codes, one character each.
    static constexpr std::string_view Empty = " ";
    static constexpr std::string_view Answered = "a";
    static constexpr std::string_view Solved = "s";
    static constexpr std::string_view Error = "e";

    template <class Members>
    static void DescribePrefs(Members& m) {
        m.EntityId("Id", &CrosswordState::Id);
        m.Property("Letters", &CrosswordState::Letters);
        m.Property("LettersState", &CrosswordState::LettersState);
    }

    std::string Id;            // the crossword id
    std::string Letters;       // one letter per letter cell; empty when nothing was saved
    std::string LettersState;  // one state code per letter cell

    // The code of a state; throws std::invalid_argument "Not supported state: <name>".
    static std::string ToChar(LetterCellState state);
    // The state of a code; throws std::invalid_argument "Not supported ch: <text>".
    static LetterCellState ToState(std::string_view ch);
    // Whether `ch` is one of the four codes.
    static bool IsStateCode(std::string_view ch);
    // Whether `ch` can be a stored letter: a capital A-Z, or the space of an empty cell.
    static bool IsLetter(char ch);

    // Empties every cell whose letter or state code is outside its alphabet
    // (damage the store cannot see: a flipped bit, a foreign character, a NUL),
    // so that the rest of the record still loads. The two strings must have the
    // same length. Returns the indexes of the cells emptied.
    std::vector<std::size_t> RepairCells();
};

}  // namespace Assets::Scripts::CrosswordModel
