#pragma once
// A two-finger gesture made up from a desktop device: Ctrl + mouse wheel or a
// touchpad pinch. Each wheel notch (or pinch step) spreads two invisible fingers
// apart around the pointer (or draws them together) for a moment, so the game
// sees the same two-finger input as on a touch screen. The fingers are not
// routed to the event system: they never tap or drag what lies under them.

#include "platform/core/Vector2.h"
#include "platform/ui/Input.h"

namespace Engine {

class SyntheticPinch {
public:
    static constexpr float SecondsPerNotch = 0.15f;
    static constexpr float PixelsPerSecond = 400.0f;
    static constexpr float StartDistance = 200.0f;

    // notches > 0 spreads (zoom in), < 0 pinches (zoom out). A change of
    // direction starts a new gesture.
    void Add(Vector2 center, float notches);
    // Once per frame, before the input frame begins.
    void Step(float deltaTime, InputState& input);
    bool IsActive() const { return _active; }

private:
    static constexpr std::int64_t SourceA = -2001, SourceB = -2002;

    bool _active = false;
    bool _down = false;
    Vector2 _center;
    float _distance = StartDistance;
    float _direction = 0.0f;
    float _remaining = 0.0f;
};

}  // namespace Engine
