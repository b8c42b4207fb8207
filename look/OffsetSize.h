#pragma once
// How far an element is held from the top of its parent: nothing, the top
// unsafe area, the banner, or both (the fractions are the layout offsets').

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Crosswords {

enum class OffsetSize : std::int32_t { None = 0, SafeArea = 1, Banner = 2, Full = 3 };

}  // namespace Crosswords

template <>
struct Engine::EnumNames<Crosswords::OffsetSize> {
    using E = Crosswords::OffsetSize;
    static constexpr std::array<std::pair<E, std::string_view>, 4> Values{
        {{E::None, "None"}, {E::SafeArea, "SafeArea"}, {E::Banner, "Banner"}, {E::Full, "Full"}}};
};
