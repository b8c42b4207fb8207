#pragma once
// Receives the end of a drag (release or cancel).

#include "platform/ui/PointerEventData.h"

namespace Engine {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
