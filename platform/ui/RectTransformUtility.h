#pragma once
// Conversions between screen pixels (origin lower-left, y up) and the local
// space of UI rectangles, through the canvas scale.

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace Engine {

class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rectangle's own space; false when the rectangle
    // is scaled to nothing (no such point exists).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(Vector3 world);
};

}  // namespace Engine
