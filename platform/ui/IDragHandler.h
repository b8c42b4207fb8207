#pragma once
// Receives every movement of a dragging pointer.

#include "platform/ui/PointerEventData.h"

namespace Engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
