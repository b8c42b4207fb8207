#pragma once
// Receives the release of a pointer that pressed this object.

#include "platform/ui/PointerEventData.h"

namespace Engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine
