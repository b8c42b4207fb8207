/*
 * Turns the points captured by the last parameterless Draw() into one quad of two triangles per
 * segment.
 */
#include "platform/ui/LineObject.h"

#include <cmath>

namespace Engine {

void LineObject::Draw(DrawList& list, const DrawContext& context) const {
    Color tint = DrawnColor(context);
    if (tint.a <= 0.0f || Width <= 0.0f) return;
    const float half = Width * 0.5f;
    // Points are taken two at a time, 0-1 then 2-3, and an odd last point draws nothing.
    for (std::size_t i = 0; i + 1 < _drawn.size(); i += 2) {
        Vector2 a = context.ScreenToPixels(_drawn[i]);
        Vector2 b = context.ScreenToPixels(_drawn[i + 1]);
        Vector2 d = b - a;
        float length = d.Magnitude();
        // A segment without length has no direction, and the division below would fail.
        if (length <= 0.0f) continue;
        Vector2 along = d / length * half;        // square caps: corners of joined segments fill in
        Vector2 across{-along.y, along.x};
        Vector2 p0 = a - along + across, p1 = b + along + across, p2 = b + along - across, p3 = a - along - across;
        const DrawVertex quad[6] = {{p0.x, p0.y, tint}, {p1.x, p1.y, tint}, {p2.x, p2.y, tint},
                                    {p0.x, p0.y, tint}, {p2.x, p2.y, tint}, {p3.x, p3.y, tint}};
        list.DrawTriangles(quad, 6);
    }
}

}  // namespace Engine
