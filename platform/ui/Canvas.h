#pragma once
// Marks the root of a UI tree that is drawn on the screen. Canvases are drawn
// after world sprites, in ascending SortingOrder (ties in scene order).

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"

namespace Engine {

class Canvas : public Cloneable<Canvas> {
public:
    int SortingOrder = 0;
};

}  // namespace Engine
