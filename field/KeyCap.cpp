/*
 * Paints a key as a rounded rectangle from two crossing bars and one corner sprite placed four
 * times; without a sprite, or with a radius under half a pixel, it is a plain rectangle.
 */
#include "field/KeyCap.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/ui/Sprite.h"

namespace Assets::Scripts {

void KeyCap::Draw(Engine::DrawList& list, const Engine::DrawContext& context) const {
    const Engine::Color tint = DrawnColor(context);
    const Engine::DrawRect area = context.ToPixels(WorldRect());
    if (area.W <= 0.0f || area.H <= 0.0f) return;
    float r = Radius * context.Scale * GetTransform()->LossyScale().x;
    // Half the shorter side is the cap, so no bar gets a negative size: 100 by 40 pixels allows r
    // = 20 at most.
    r = std::clamp(r, 0.0f, std::min(area.W, area.H) * 0.5f);
    if (Corner == nullptr || r < 0.5f) {
        list.FillRect(area, tint);
        return;
    }
    const float d = 2.0f * r;
    list.FillRect({area.X + r, area.Y, area.W - d, area.H}, tint);
    list.FillRect({area.X, area.Y + r, area.W, area.H - d}, tint);
    list.DrawSprite(*Corner, {area.X, area.Y, d, d}, tint);
    list.DrawSprite(*Corner, {area.X + area.W - d, area.Y, d, d}, tint);
    list.DrawSprite(*Corner, {area.X, area.Y + area.H - d, d, d}, tint);
    list.DrawSprite(*Corner, {area.X + area.W - d, area.Y + area.H - d, d, d}, tint);
}

}  // namespace Assets::Scripts
