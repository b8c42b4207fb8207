#pragma once
// One pointer (a finger, or the mouse) as the event system follows it from
// press to release. Positions are screen pixels, origin lower-left, y up.

#include "platform/core/Vector2.h"

namespace Engine {

class GameObject;

struct PointerEventData {
    int PointerId = 0;
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta;                       // since the previous event of this pointer
    Vector2 ScrollDelta;                 // wheel notches (scroll events)
    GameObject* PointerEnter = nullptr;  // the topmost tap target under the pointer
    GameObject* PointerPress = nullptr;  // the object that took the press
    GameObject* PointerDrag = nullptr;   // the object that takes drags
    bool Dragging = false;
    bool EligibleForClick = false;
    // A potential-drag handler may clear it to drag from the first movement.
    bool UseDragThreshold = true;
};

}  // namespace Engine
