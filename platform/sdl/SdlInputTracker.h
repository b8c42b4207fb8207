#pragma once
// Turns SDL events into the engine's input state. Touch-screen fingers are
// tracked from SDL_FINGER* events (positions and movement are ours, so events
// pushed by tests and replays take the same road as a device's); the left
// mouse button is one more touch; Ctrl + wheel and touchpad pinches become a
// synthetic two-finger gesture; the wheel alone scrolls; Escape and the Android
// back key are the back key; typed text comes from SDL_TEXTINPUT.
// Positions become screen pixels with the origin at the lower-left corner.

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/SyntheticPinch.h"
#include "platform/ui/Input.h"

namespace Engine {

class SdlInputTracker {
public:
    explicit SdlInputTracker(InputState& state) : _state(state) {}

    // The drawable size in pixels and pixels per window point.
    void SetScreen(int width, int height, float pixelsPerPoint);
    // True when the event was input.
    bool Handle(const SDL_Event& event);
    // Once per frame, before InputState::BeginFrame.
    void Step(float deltaTime) { _pinch.Step(deltaTime, _state); }
    // A synthetic gesture is running (the loop must keep making frames).
    bool IsAnimating() const { return _pinch.IsActive(); }

    static KeyCode ToKeyCode(SDL_Keycode key);

private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromFinger(float x, float y) const;
    static std::int64_t FingerSource(SDL_TouchID touch, SDL_FingerID finger);
    static bool IsIndirect(SDL_TouchID touch);

    InputState& _state;
    SyntheticPinch _pinch;
    int _width = 1;
    int _height = 1;
    float _pixelsPerPoint = 1.0f;
    bool _mouseDown = false;
    bool _ctrl = false;
    static constexpr std::int64_t MouseSource = -1000;
};

}  // namespace Engine
