#pragma once
// The layout in which an orientation-specific element is shown: vertical,
// horizontal, or horizontal only on a tablet or only on a phone.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Crosswords {

enum class ScreenOrientationLayout : std::int32_t { Vertical = 0, Horizontal = 1, HorizontalTablet = 2, HorizontalMobile = 3 };

}  // namespace Crosswords

template <>
struct Engine::EnumNames<Crosswords::ScreenOrientationLayout> {
    using E = Crosswords::ScreenOrientationLayout;
    static constexpr std::array<std::pair<E, std::string_view>, 4> Values{{{E::Vertical, "Vertical"},
                                                                            {E::Horizontal, "Horizontal"},
                                                                            {E::HorizontalTablet, "HorizontalTablet"},
                                                                            {E::HorizontalMobile, "HorizontalMobile"}}};
};
