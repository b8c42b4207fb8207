#pragma once
// Receives the start of a drag: the pointer moved beyond the drag threshold.

#include "platform/ui/PointerEventData.h"

namespace Engine {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
