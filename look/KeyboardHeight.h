#pragma once
// Marks a screen element whose height must equal a keyboard's height; the flags
// say for which keyboards (the heights are set by the layout offsets).

#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace Crosswords {

class KeyboardHeight final : public Engine::Cloneable<KeyboardHeight> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.KeyboardHeight";

    bool IsVertical = false;
    bool IsHorizontalTablet = false;
    bool IsHorizontalMobile = false;

    // The element's own rectangle (null on an object without one).
    Engine::RectTransform* RectTransform() const { return GetRectTransform(); }
};

}  // namespace Crosswords
