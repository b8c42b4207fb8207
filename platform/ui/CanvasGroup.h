#pragma once
// Group alpha: multiplies the alpha of its object and of everything beneath it.
// A group that is not interactable switches off the buttons beneath it; one that
// does not block raycasts lets taps through to what lies below.

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"

namespace Engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

}  // namespace Engine
