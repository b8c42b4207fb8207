#pragma once
// The colour of a family of field lines: which of the two line objects (black
// or white) draws them.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Crosswords {

enum class LinesColor : std::int32_t { Black = 0, White = 1 };

}  // namespace Crosswords

template <>
struct Engine::EnumNames<Crosswords::LinesColor> {
    using E = Crosswords::LinesColor;
    static constexpr std::array<std::pair<E, std::string_view>, 2> Values{{{E::Black, "Black"}, {E::White, "White"}}};
};
