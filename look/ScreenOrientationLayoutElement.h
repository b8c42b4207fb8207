#pragma once
// Marks a screen element shown only in one layout (see ScreenManager).

#include <string_view>

#include "look/ScreenOrientationLayout.h"
#include "platform/core/GameObject.h"  // before Cloneable.h (include order of the core)
#include "platform/core/Cloneable.h"

namespace Crosswords {

class ScreenOrientationLayoutElement final : public Engine::Cloneable<ScreenOrientationLayoutElement> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.ScreenOrientationLayoutElement";

    ScreenOrientationLayout Layout = ScreenOrientationLayout::Vertical;
};

}  // namespace Crosswords
