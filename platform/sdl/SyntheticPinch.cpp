/*
 * Turns notches into a stock of movement time, which Step spends frame by frame as touch events.
 * Both fingers go down in one call, move in later ones and lift once the time is used up.
 */
#include "platform/sdl/SyntheticPinch.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SyntheticPinch::Add(Vector2 center, float notches) {
    if (notches == 0.0f) return;
    float direction = notches > 0.0f ? 1.0f : -1.0f;
    if (_active && direction != _direction) _remaining = 0.0f;
    if (!_active) {
        _center = center;
        _distance = direction > 0.0f ? StartDistance : StartDistance * 2.0f;
    }
    _active = true;
    _direction = direction;
    _remaining += std::fabs(notches) * SecondsPerNotch;
}

void SyntheticPinch::Step(float deltaTime, InputState& input) {
    if (!_active) return;
    auto place = [this](float side) { return Vector2{_center.x + side * _distance * 0.5f, _center.y}; };
    if (!_down) {
        input.TouchDown(SourceA, place(-1.0f), false);
        input.TouchDown(SourceB, place(1.0f), false);
        _down = true;
        return;
    }
    if (_remaining <= 0.0f) {
        input.TouchUp(SourceA, place(-1.0f));
        input.TouchUp(SourceB, place(1.0f));
        _down = false;
        _active = false;
        return;
    }
    // Spending at least 1/120 s lets the gesture end even if deltaTime is zero. One full notch
    // lasts 0.15 s and changes the distance by 60 pixels, which never falls below 20.
    float step = std::min(_remaining, std::max(deltaTime, 1.0f / 120.0f));
    _remaining -= step;
    _distance = std::max(20.0f, _distance + _direction * PixelsPerSecond * step);
    input.TouchMove(SourceA, place(-1.0f));
    input.TouchMove(SourceB, place(1.0f));
}

}  // namespace Engine
