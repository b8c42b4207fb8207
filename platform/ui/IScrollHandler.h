#pragma once
// Receives mouse-wheel movement over the object (ScrollDelta).

#include "platform/ui/PointerEventData.h"

namespace Engine {

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace Engine
