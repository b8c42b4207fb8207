/*
 * Draws an image as a plain filled rectangle, a sliced sprite, or a sprite that fills or fits the
 * rectangle.
 */
#include "platform/ui/Image.h"

#include "platform/core/Transform.h"

namespace Engine {

void Image::Draw(DrawList& list, const DrawContext& context) const {
    Color tint = DrawnColor(context);
    DrawRect area = context.ToPixels(WorldRect());
    if (!_sprite) {
        list.FillRect(area, tint);
        return;
    }
    if (Type == ImageType::Sliced) {
        // Borders are in sprite pixels = canvas units at scale 1.
        float scale = context.Scale * GetTransform()->LossyScale().x;
        // Borders follow the x scale alone, on all four sides.
        float border[4] = {_sprite->Border[0] * scale, _sprite->Border[1] * scale, _sprite->Border[2] * scale,
                           _sprite->Border[3] * scale};
        list.DrawSlicedSprite(*_sprite, area, tint, border);
        return;
    }
    // Empty sizes are left out because the ratios divide by them. A square sprite in a 200x100
    // area has 2 > 1, so w becomes 100 and X moves right by 50.
    if (PreserveAspect && _sprite->Width() > 0 && _sprite->Height() > 0 && area.W > 0 && area.H > 0) {
        float aspect = static_cast<float>(_sprite->Width()) / static_cast<float>(_sprite->Height());
        if (area.W / area.H > aspect) {
            float w = area.H * aspect;
            area.X += (area.W - w) * 0.5f;
            area.W = w;
        } else {
            float h = area.W / aspect;
            area.Y += (area.H - h) * 0.5f;
            area.H = h;
        }
    }
    list.DrawSprite(*_sprite, area, tint);
}

}  // namespace Engine
