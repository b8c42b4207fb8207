/*
 * Sorts SDL events into touches, pointer moves, scrolls, pinches, keys and text for the input
 * state. SetScreen has to supply the real size before positions mean anything, as the defaults
 * describe a 1x1 screen. Handle then converts each position to pixels and passes it on under a
 * source id, which ties a press to its moves and release. Pinches are collected separately and
 * reach the input state through Step. The held mouse button and Ctrl are remembered between events
 * and dropped when the window loses focus.
 */
#include "platform/sdl/SdlInputTracker.h"

#include <algorithm>

namespace Engine {

void SdlInputTracker::SetScreen(int width, int height, float pixelsPerPoint) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    _pixelsPerPoint = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
}

// Window points run downwards from the top. With height 1920 and 2 pixels per point, the point
// (50, 100) becomes (100, 1720).
Vector2 SdlInputTracker::FromWindow(float x, float y) const {
    return {x * _pixelsPerPoint, static_cast<float>(_height) - y * _pixelsPerPoint};
}

// SDL gives finger positions as fractions of the window, so they are scaled by the size, not by
// the point scale: y 0.25 at height 1920 becomes 1440.
Vector2 SdlInputTracker::FromFinger(float x, float y) const {
    return {x * static_cast<float>(_width), static_cast<float>(_height) - y * static_cast<float>(_height)};
}

// Mixes the device into the id so that equal finger numbers on two devices differ: finger 2 on
// touch 5 gives 2000006 ^ 5 = 2000003. The arithmetic is unsigned, so a large id wraps without
// undefined behaviour.
std::int64_t SdlInputTracker::FingerSource(SDL_TouchID touch, SDL_FingerID finger) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(finger) * 1000003u ^ static_cast<std::uint64_t>(touch));
}

// SDL reports an unknown device as invalid, which counts as direct here, so pushed finger events
// with a made-up touch id are still tracked.
bool SdlInputTracker::IsIndirect(SDL_TouchID touch) {
    SDL_TouchDeviceType type = SDL_GetTouchDeviceType(touch);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

KeyCode SdlInputTracker::ToKeyCode(SDL_Keycode key) {
    // Relies on KeyCode listing A to Z without gaps, as SDL does: SDLK_c becomes A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

bool SdlInputTracker::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            // SDL can mirror the mouse as a finger and a finger as the mouse. Both copies are
            // dropped, here and in the mouse cases, or one press would count twice. Dropped events
            // still return true, as they are input.
            if (f.touchId == SDL_MOUSE_TOUCHID || IsIndirect(f.touchId)) return true;  // the mouse / a touchpad
            std::int64_t source = FingerSource(f.touchId, f.fingerId);
            Vector2 position = FromFinger(f.x, f.y);
            if (event.type == SDL_FINGERDOWN)
                _state.TouchDown(source, position);
            else if (event.type == SDL_FINGERMOTION)
                _state.TouchMove(source, position);
            else
                _state.TouchUp(source, position);
            return true;
        }
        // The factor brings the small pinch distance to the scale of the wheel: a dDist of 0.05
        // adds 1, as much as a wheel y of 1 with Ctrl.
        case SDL_MULTIGESTURE:
            // Touch screens already give their fingers; touchpads pinch here.
            if (IsIndirect(event.mgesture.touchId) && event.mgesture.dDist != 0.0f)
                _pinch.Add(_state.PointerPosition(), event.mgesture.dDist * 20.0f);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
            Vector2 position = FromWindow(static_cast<float>(b.x), static_cast<float>(b.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                _state.TouchDown(MouseSource, position);
                _mouseDown = true;
            } else if (_mouseDown) {
                // A release counts only if its press is still held, so one that arrives after the
                // focus was lost is ignored.
                _state.TouchUp(MouseSource, position);
                _mouseDown = false;
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            Vector2 position = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            // With the button held a move belongs to the touch; otherwise it only moves the
            // pointer, which later anchors scrolls and pinches.
            if (_mouseDown)
                _state.TouchMove(MouseSource, position);
            else
                _state.PointerMoved(position);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            float x = event.wheel.preciseX, y = event.wheel.preciseY;
            // A flipped wheel reports opposite signs, so y -1 becomes 1 and both settings scroll
            // alike.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                x = -x;
                y = -y;
            }
            // Either source is enough: pushed key events set _ctrl but leave SDL's modifier state
            // alone, while that state still knows of a second Ctrl key after the first is
            // released.
            if (_ctrl || (SDL_GetModState() & KMOD_CTRL))
                _pinch.Add(_state.PointerPosition(), y);
            else
                _state.Scroll(_state.PointerPosition(), {x, y});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode key = event.key.keysym.sym;
            bool down = event.type == SDL_KEYDOWN;
            // Tracked before the translation, because ToKeyCode gives None for Ctrl and nothing is
            // forwarded.
            if (key == SDLK_LCTRL || key == SDLK_RCTRL) _ctrl = down;
            KeyCode code = ToKeyCode(key);
            if (code != KeyCode::None) {
                if (down)
                    _state.KeyDown(code);
                else
                    _state.KeyUp(code);
            }
            return true;
        }
        case SDL_TEXTINPUT: _state.TextTyped(event.text.text); return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Released while away: nothing stays pressed.
                if (_mouseDown) _state.CancelAllTouches();
                _mouseDown = false;
                _ctrl = false;
            }
            // Window events are not input, so the result is false even when the held state was
            // just cleared.
            return false;
        default: return false;
    }
}

}  // namespace Engine
