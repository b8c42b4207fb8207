#pragma once
// Marks a screen element that the layout offsets hold clear of the device's
// unsafe areas (notch, rounded corners, system bars). The element's own
// rectangle is the one moved; the flags say which edges follow which area.

#include <string_view>

#include "look/OffsetSize.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

namespace Crosswords {

class OffsetItem final : public Engine::Cloneable<OffsetItem> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.OffsetItem";

    OffsetSize TopOffset = OffsetSize::None;
    // None leaves the height alone.
    OffsetSize TopHeight = OffsetSize::None;
    bool HasBottomOffset = false;
    bool HasLeftOffset = false;
    bool HasLeftWidth = false;
    bool HasRightOffset = false;
};

}  // namespace Crosswords
