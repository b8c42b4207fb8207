#pragma once
// Receives a click: press and release on the same object, without a drag in between.

#include "platform/ui/PointerEventData.h"

namespace Engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine
