#pragma once
// What a graphic needs to draw itself: the canvas-to-pixel scale, the screen
// height (canvas y grows upward, pixels downward) and the group alpha above it.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/ui/DrawList.h"

namespace Engine {

struct DrawContext {
    float Scale = 1.0f;         // pixels per canvas unit
    float ScreenHeight = 0.0f;  // pixels
    float Alpha = 1.0f;         // product of the group alphas above the graphic

    DrawRect ToPixels(const Rect& world) const {
        return {world.x * Scale, ScreenHeight - (world.y + world.height) * Scale, world.width * Scale,
                world.height * Scale};
    }
    Vector2 ToPixels(Vector2 world) const { return {world.x * Scale, ScreenHeight - world.y * Scale}; }
    // A point in screen pixels (origin lower-left, y up) into draw pixels.
    Vector2 ScreenToPixels(Vector2 screen) const { return {screen.x, ScreenHeight - screen.y}; }
};

}  // namespace Engine
