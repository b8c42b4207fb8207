#pragma once
// Where the line between the two clues of a clue cell lies: in the middle, or
// moved up or down so that the clue with more lines gets more room.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Crosswords {

enum class SeparationLinePosition : std::int32_t {
    Above1Div4 = 0,
    Above1Div3 = 1,
    Middle = 2,
    Below1Div3 = 3,
    Below1Div4 = 4,
};

}  // namespace Crosswords

template <>
struct Engine::EnumNames<Crosswords::SeparationLinePosition> {
    using E = Crosswords::SeparationLinePosition;
    static constexpr std::array<std::pair<E, std::string_view>, 5> Values{{
        {E::Above1Div4, "Above1Div4"},
        {E::Above1Div3, "Above1Div3"},
        {E::Middle, "Middle"},
        {E::Below1Div3, "Below1Div3"},
        {E::Below1Div4, "Below1Div4"},
    }};
};
