/*
 * Collects input reports between frames and publishes them at BeginFrame(). Touches live in _live
 * from press until the frame after the one that showed their end, while events, key edges, text
 * and wheel movement gather in _pending fields that BeginFrame() moves into the frame's view. The
 * pointer position, the scroll position and the held keys have no pending copy and change as soon
 * as they are reported.
 */
#include "platform/ui/Input.h"

#include <algorithm>

namespace Engine {

// Finished touches are passed over, so a source that presses again before the next frame starts a
// new touch beside the old one.
InputState::LiveTouch* InputState::Find(std::int64_t sourceId) {
    for (auto& touch : _live)
        if (touch.SourceId == sourceId && !touch.Ended && !touch.Canceled) return &touch;
    return nullptr;
}

int InputState::TouchDown(std::int64_t sourceId, Vector2 position, bool routed) {
    _pendingAny = true;
    _pointer = position;
    if (LiveTouch* existing = Find(sourceId)) {  // a repeated down is a move
        TouchMove(sourceId, position);
        return existing->FingerId;
    }
    // Takes the lowest number free in _live: with fingers 0 and 2 present, the new touch gets 1. A
    // finished touch keeps its number until it is erased, so one frame never shows the same number
    // twice.
    int finger = 0;
    while (std::any_of(_live.begin(), _live.end(), [finger](const LiveTouch& t) { return t.FingerId == finger; }))
        ++finger;
    LiveTouch touch;
    touch.SourceId = sourceId;
    touch.FingerId = finger;
    touch.Routed = routed;
    touch.Position = touch.FramePosition = position;
    _live.push_back(touch);
    if (routed) _pendingEvents.push_back({PointerEventType::Down, finger, position});
    return finger;
}

void InputState::TouchMove(std::int64_t sourceId, Vector2 position) {
    LiveTouch* touch = Find(sourceId);
    if (!touch) return;
    _pendingAny = true;
    _pointer = position;
    if (touch->Position == position) return;
    touch->Position = position;
    if (touch->Routed) _pendingEvents.push_back({PointerEventType::Move, touch->FingerId, position});
}

// The touch stays in _live, marked as ended, so that the next BeginFrame() can still show it.
void InputState::TouchUp(std::int64_t sourceId, Vector2 position) {
    LiveTouch* touch = Find(sourceId);
    if (!touch) return;
    _pendingAny = true;
    _pointer = position;
    touch->Position = position;
    touch->Ended = true;
    if (touch->Routed) _pendingEvents.push_back({PointerEventType::Up, touch->FingerId, position});
}

void InputState::CancelAllTouches() {
    for (auto& touch : _live) {
        if (touch.Ended || touch.Canceled) continue;
        touch.Canceled = true;
        _pendingAny = true;
        if (touch.Routed) _pendingEvents.push_back({PointerEventType::Cancel, touch.FingerId, touch.Position});
    }
}

void InputState::PointerMoved(Vector2 position) {
    if (_pointer == position) return;
    _pointer = position;
    _pendingAny = true;
}

void InputState::Scroll(Vector2 position, Vector2 delta) {
    _pendingScroll += delta;
    _scrollPosition = position;
    _pendingAny = true;
}

void InputState::KeyDown(KeyCode key) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    _pendingAny = true;
    if (_held[Index(key)]) return;  // auto-repeat
    _held[Index(key)] = true;
    _pendingDown[Index(key)] = true;
}

// _held drops at once, but a _pendingDown set earlier stays. A key pressed and released between
// two frames therefore reports GetKeyDown and GetKeyUp, but not GetKey.
void InputState::KeyUp(KeyCode key) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    _pendingAny = true;
    _held[Index(key)] = false;
    _pendingUp[Index(key)] = true;
}

void InputState::TextTyped(std::string_view utf8) {
    if (utf8.empty()) return;
    _pendingText += utf8;
    _pendingAny = true;
}

bool InputState::BeginFrame() {
    // Touches whose end the previous frame showed are gone now.
    std::erase_if(_live, [](const LiveTouch& t) { return t.EndShown; });
    _touches.clear();
    for (auto& touch : _live) {
        Touch view;
        view.FingerId = touch.FingerId;
        view.Position = touch.Position;
        view.DeltaPosition = touch.Began ? Vector2{} : touch.Position - touch.FramePosition;
        // The end outranks the beginning: a tap that starts and ends between two frames shows up
        // only as Ended, while its Down and Up both remain in the pointer events.
        if (touch.Canceled)
            view.Phase = TouchPhase::Canceled;
        else if (touch.Ended)
            view.Phase = TouchPhase::Ended;
        else if (touch.Began)
            view.Phase = TouchPhase::Began;
        else
            view.Phase = view.DeltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        _touches.push_back(view);
        touch.Began = false;
        // The next frame's DeltaPosition is measured from here.
        touch.FramePosition = touch.Position;
        touch.EndShown = touch.Ended || touch.Canceled;  // shown once, removed next frame
    }
    // Swapping hands over the new events, and clearing then drops the previous frame's, which the
    // swap left in the pending list.
    _frameEvents.swap(_pendingEvents);
    _pendingEvents.clear();
    _down = _pendingDown;
    _up = _pendingUp;
    _pendingDown.fill(false);
    _pendingUp.fill(false);
    _frameText.swap(_pendingText);
    _pendingText.clear();
    _frameScroll = _pendingScroll;
    _pendingScroll = {};
    bool any = _pendingAny;
    _pendingAny = false;
    return any;
}

// Drops live touches and held keys without queuing Cancel events or key releases.
void InputState::Reset() { *this = InputState(); }

InputState& Input::State() {
    static InputState state;
    return state;
}

}  // namespace Engine
