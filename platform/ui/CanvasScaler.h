#pragma once
// Keeps the screen height at a fixed number of canvas units (1920 by default):
// one canvas unit is ScreenHeight / ReferenceHeight pixels, and the canvas is
// ScreenWidth / scale units wide. The back end calls Apply with the screen size
// before every frame; it sets the rectangle that root UI objects lay out in.

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Vector2.h"

namespace Engine {

class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    static constexpr float DefaultReferenceHeight = 1920.0f;
    float ReferenceHeight = DefaultReferenceHeight;

    // Uses the ReferenceHeight of the first active CanvasScaler in the scene
    // (the default without one). Returns true when the scale or the canvas size changed.
    static bool Apply(int screenWidth, int screenHeight);
    // Pixels per canvas unit.
    static float ScaleFactor();
    static Vector2 ScreenSize();
    static Vector2 CanvasSize();
    // Between screen pixels (origin lower-left, y up) and canvas units.
    static Vector2 ScreenToCanvas(Vector2 screen) { return screen / ScaleFactor(); }
    static Vector2 CanvasToScreen(Vector2 canvas) { return canvas * ScaleFactor(); }
};

}  // namespace Engine
