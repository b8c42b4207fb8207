#pragma once
// The safe area of the screen as last read: the part clear of notches, rounded
// corners and system bars, in screen pixels with the origin at the lower-left
// corner, and the unsafe strip along each edge as pixels and as a fraction of
// the screen's width or height.

#include <string>
#include <string_view>

#include "platform/core/Rect.h"

namespace Crosswords {

class SafeAreaData {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.SafeAreaData";

    Engine::Rect SafeAreaRect;
    // The screen size the rectangle belongs to (pixels).
    float ScreenWidth = 0.0f;
    float ScreenHeight = 0.0f;

    float LeftPercentage() const;
    float RightPercentage() const;
    float TopPercentage() const;
    float BottomPercentage() const;
    float LeftPixels() const { return SafeAreaRect.x; }
    float RightPixels() const { return ScreenWidth - (SafeAreaRect.x + SafeAreaRect.width); }
    float TopPixels() const { return ScreenHeight - (SafeAreaRect.y + SafeAreaRect.height); }
    float BottomPixels() const { return SafeAreaRect.y; }

    // "(x:0.00, y:60.00, width:540.00, height:820.00)".
    std::string ToString() const;
};

}  // namespace Crosswords
