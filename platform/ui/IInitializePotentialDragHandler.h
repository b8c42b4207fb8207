#pragma once
// Told at the press that a drag may follow (before the drag threshold is passed).

#include "platform/ui/PointerEventData.h"

namespace Engine {

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
