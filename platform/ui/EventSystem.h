#pragma once
// Routes the frame's pointer events to the scene, as a touch UI expects:
//  - a press goes to the topmost tap target under the pointer (Raycast); the
//    nearest object from there upward with a press handler (else a click
//    handler) takes the press, and the nearest with a drag handler may drag;
//  - a drag begins once the pointer has moved PixelDragThreshold pixels from
//    where it pressed; if the dragging object is not the pressed one, the press
//    is released without a click (a button in a scroll view does not fire when
//    the view is dragged);
//  - a release over the object that took the press is a click.
// Handlers are components implementing the I...Handler interfaces; disabled
// components and inactive objects take nothing. Each finger is its own pointer.
// The back end calls Process() once per frame, inside the frame, before Update.

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEventData.h"

namespace Engine {

class GameObject;
class Graphic;

class EventSystem {
public:
    static EventSystem& Current();

    // The UI's drag threshold in screen pixels.
    static constexpr int DefaultDragThreshold = 10;
    int PixelDragThreshold = DefaultDragThreshold;

    // Runs the pointer and wheel events of the current frame (Input::State()).
    void Process();
    void Process(const InputState& input);
    // Drops every pointer and restores the default threshold (between tests).
    void Reset();

    // The topmost tap target under a screen point, or null: graphics with
    // RaycastTarget on, active and enabled, inside every RectMask2D above them,
    // not under a CanvasGroup that stops blocking raycasts.
    static Graphic* Raycast(Vector2 screenPoint);
    // Whether some pointer is pressed on a tap target now.
    bool IsPointerOverGameObject() const;
    const std::vector<PointerEventData>& Pointers() const { return _pointers; }

private:
    PointerEventData* Find(int pointerId);
    void Down(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Up(const PointerEvent& event, bool canceled);
    void Scroll(Vector2 position, Vector2 delta);
    void ForgetDestroyed(PointerEventData& data);

    std::vector<PointerEventData> _pointers;
};

}  // namespace Engine
