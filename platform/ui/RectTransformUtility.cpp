/*
 * Converts points through the canvas scale, with screen pixels on one side and canvas or local
 * rectangle space on the other.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/core/RectTransform.h"
#include "platform/ui/CanvasScaler.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    Vector3 scale = rect.LossyScale();
    // A zero scale cannot be inverted. localPoint is left untouched when this returns false.
    if (scale.x == 0.0f || scale.y == 0.0f || CanvasScaler::ScaleFactor() <= 0.0f) return false;
    Vector2 world = CanvasScaler::ScreenToCanvas(screenPoint);
    localPoint = rect.InverseTransformPoint(Vector3(world)).XY();
    return true;
}

// Compares in the rectangle's own space, so the object's transform is already undone and GetRect()
// applies directly. Edges count as inside.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    Rect r = rect.GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(Vector3 world) { return CanvasScaler::CanvasToScreen(world.XY()); }

}  // namespace Engine
