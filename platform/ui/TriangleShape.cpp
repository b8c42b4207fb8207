/*
 * Maps vertices from fractions of the object's world rectangle to pixels and draws the triangles
 * one at a time in a single tint.
 */
#include "platform/ui/TriangleShape.h"

namespace Engine {

void TriangleShape::Draw(DrawList& list, const DrawContext& context) const {
    Color tint = DrawnColor(context);
    if (tint.a <= 0.0f) return;
    Rect world = WorldRect();
    DrawVertex triangle[3];
    // Vertices left over after the last full three are skipped: seven draw two triangles.
    for (std::size_t i = 0; i + 2 < Vertices.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            Vector2 v = Vertices[i + k];
            Vector2 p = context.ToPixels(Vector2{world.x + v.x * world.width, world.y + v.y * world.height});
            triangle[k] = {p.x, p.y, tint};
        }
        list.DrawTriangles(triangle, 3);
    }
}

}  // namespace Engine
