/*
 * Draws an object's picture, or a plain filled rectangle when no sprite is set, faded by the
 * context's alpha.
 */
#include "platform/ui/SpriteRenderer.h"

#include "platform/core/Transform.h"

namespace Engine {

void SpriteRenderer::Draw(DrawList& list, const DrawContext& context) const {
    Transform* transform = GetTransform();
    if (!transform) return;
    Vector3 position = transform->Position();
    Vector3 scale = transform->LossyScale();
    Vector2 size{Size.x * scale.x, Size.y * scale.y};
    // The position is the centre, so half the size comes off: x 50 with width 20 starts at 40.
    Rect world(position.x - size.x * 0.5f, position.y - size.y * 0.5f, size.x, size.y);
    Color tint = _color;
    tint.a *= context.Alpha;
    if (_sprite)
        list.DrawSprite(*_sprite, context.ToPixels(world), tint);
    else
        list.FillRect(context.ToPixels(world), tint);
}

}  // namespace Engine
