#pragma once
// The game's layout in force: the vertical (portrait) or the horizontal
// (landscape) arrangement of the screens and keyboards.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Crosswords {

enum class ScreenOrientation : std::int32_t { Vertical = 0, Horizontal = 1 };

}  // namespace Crosswords

template <>
struct Engine::EnumNames<Crosswords::ScreenOrientation> {
    using E = Crosswords::ScreenOrientation;
    static constexpr std::array<std::pair<E, std::string_view>, 2> Values{
        {{E::Vertical, "Vertical"}, {E::Horizontal, "Horizontal"}}};
};
