#pragma once
// Empty: no letter. Answered: typed by the player, not yet checked.
// Solved: given by a hint, locked. Error: typed, checked and wrong.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Assets::Scripts::CrosswordModel {

enum class LetterCellState : std::int32_t { Empty = 0, Answered = 1, Solved = 2, Error = 3 };

}  // namespace Assets::Scripts::CrosswordModel

template <>
struct Engine::EnumNames<Assets::Scripts::CrosswordModel::LetterCellState> {
    using E = Assets::Scripts::CrosswordModel::LetterCellState;
    static constexpr std::array<std::pair<E, std::string_view>, 4> Values{
        {{E::Empty, "Empty"}, {E::Answered, "Answered"}, {E::Solved, "Solved"}, {E::Error, "Error"}}};
};
