#pragma once
// Clips the drawing of its object and everything beneath it to the object's
// rectangle, and ignores taps outside it (the viewport of a scroll view).

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"

namespace Engine {

class RectMask2D : public Cloneable<RectMask2D> {};

}  // namespace Engine
