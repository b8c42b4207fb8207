#pragma once
// What the player does, as the game reads it during a frame: touches (the mouse
// counts as one), the pointer position, keys and typed text. Positions are
// screen pixels with the origin at the lower-left corner, y upward.
//
// The back end writes through InputState: between frames it reports what
// happened, then BeginFrame() turns that into this frame's view (phases and
// movement since the previous frame). The event system reads the ordered
// pointer events of the frame, so a tap that starts and ends between two frames
// is not lost.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/ui/KeyCode.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int FingerId = 0;            // small numbers, reused after a finger lifts
    Vector2 Position;
    Vector2 DeltaPosition;       // movement since the previous frame
    TouchPhase Phase = TouchPhase::Began;
};

enum class PointerEventType { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerEventType Type = PointerEventType::Down;
    int PointerId = 0;           // the touch's FingerId
    Vector2 Position;
};

class InputState {
public:
    // --- reports from the back end, between frames --------------------------
    // `routed` false keeps a touch out of the event system (a synthetic pinch
    // must not tap what lies under its fingers). Returns the finger id.
    int TouchDown(std::int64_t sourceId, Vector2 position, bool routed = true);
    void TouchMove(std::int64_t sourceId, Vector2 position);
    void TouchUp(std::int64_t sourceId, Vector2 position);
    void CancelAllTouches();
    void PointerMoved(Vector2 position);
    void Scroll(Vector2 position, Vector2 delta);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void TextTyped(std::string_view utf8);

    // Frame boundary: drops touches that ended, moves the reports into the
    // frame's view. Returns true when anything was reported since the last call.
    bool BeginFrame();
    void Reset();

    // --- the frame's view -----------------------------------------------------
    const std::vector<Touch>& Touches() const { return _touches; }
    const std::vector<PointerEvent>& PointerEvents() const { return _frameEvents; }
    Vector2 PointerPosition() const { return _pointer; }
    // Wheel movement reported this frame (y > 0: away from the player) and where.
    Vector2 ScrollDelta() const { return _frameScroll; }
    Vector2 ScrollPosition() const { return _scrollPosition; }
    bool GetKey(KeyCode key) const { return _held[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return _down[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return _up[Index(key)]; }
    const std::string& InputString() const { return _frameText; }
    bool AnyTouchActive() const { return !_live.empty(); }

private:
    struct LiveTouch {
        std::int64_t SourceId = 0;
        int FingerId = 0;
        bool Routed = true;
        Vector2 Position;
        Vector2 FramePosition;   // position at the start of the frame
        bool Began = true;       // not yet seen by a frame
        bool Ended = false;
        bool Canceled = false;
        bool EndShown = false;
    };
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    LiveTouch* Find(std::int64_t sourceId);

    std::vector<LiveTouch> _live;
    std::vector<Touch> _touches;
    std::vector<PointerEvent> _pendingEvents, _frameEvents;
    Vector2 _pointer;
    Vector2 _pendingScroll, _frameScroll, _scrollPosition;
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::Count);
    std::array<bool, KeyCount> _held{}, _down{}, _up{}, _pendingDown{}, _pendingUp{};
    std::string _pendingText, _frameText;
    bool _pendingAny = false;
};

// Read access for game code: Input::TouchCount(), Input::GetTouch(i), ...
class Input {
public:
    static InputState& State();

    static int TouchCount() { return static_cast<int>(State().Touches().size()); }
    static Touch GetTouch(int index) { return State().Touches().at(static_cast<std::size_t>(index)); }
    static Vector2 MousePosition() { return State().PointerPosition(); }
    static bool GetKey(KeyCode key) { return State().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
    // UTF-8 text typed since the previous frame (letters as typed, not key codes).
    static const std::string& InputString() { return State().InputString(); }
};

}  // namespace Engine
