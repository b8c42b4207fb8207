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
//  - while two or more pointers are down, once any of them has moved
//    PixelDragThreshold pixels, every pointer down is part of a gesture (a
//    pinch): each is released from its press and none of them clicks;
//  - pointer events that arrive while a scene load is pending are held and run
//    in the new scene; a pointer that went down in a scene since replaced (and
//    took nothing there) is pressed again in the new one, so that a tap made
//    while the splash loads the main scene lands on the main scene, whole.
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
    // Pointer events held back until a pending scene load has run.
    bool HasHeldEvents() const { return !_held.empty(); }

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
    void Route(const PointerEvent& event);
    // Presses again, in the active scene, the pointers that went down in a replaced one.
    void FollowSceneChange();
    // Releases every pointer from its press: they are a gesture now.
    void StartGesture();

    // Which scene was active when a pointer went down.
    struct PressScene {
        int PointerId = 0;
        const void* Scene = nullptr;
        int BuildIndex = -1;
    };

    std::vector<PointerEventData> _pointers;
    std::vector<PressScene> _pressScenes;
    std::vector<PointerEvent> _held;
};

}  // namespace Engine
