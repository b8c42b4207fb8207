/*
 * Default hit testing for graphics: a point on an edge counts as inside, so rectangles that share
 * an edge both report it.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/RectTransform.h"

namespace Engine {

Rect Graphic::WorldRect() const {
    RectTransform* rect = GetRectTransform();
    return rect ? rect->WorldRect() : Rect();
}

bool Graphic::HitTest(Vector2 worldPoint) const {
    Rect r = WorldRect();
    return worldPoint.x >= r.XMin() && worldPoint.x <= r.XMax() && worldPoint.y >= r.YMin() && worldPoint.y <= r.YMax();
}

}  // namespace Engine
