/*
 * Turns the object's world rectangle into whole pixels, works out a corner radius for the current
 * scale and emits filled rectangles and disc sprites into the draw list. A face without room or
 * pictures for rounding becomes one plain rectangle.
 */
#include "field/keyboard/KeyCap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/ui/Sprite.h"

namespace Assets::Scripts {

void KeyCap::Draw(Engine::DrawList& list, const Engine::DrawContext& context) const {
    const Engine::Color tint = DrawnColor(context);
    // On whole pixels, so that the bands and the corner pictures meet exactly.
    const Engine::DrawRect exact = context.ToPixels(WorldRect());
    const float left = std::round(exact.X), top = std::round(exact.Y);
    const Engine::DrawRect area{left, top, std::round(exact.X + exact.W) - left, std::round(exact.Y + exact.H) - top};
    if (area.W <= 0.0f || area.H <= 0.0f) return;
    float r = std::round(Radius * context.Scale * GetTransform()->LossyScale().x);
    // Half the shorter side is the largest radius that fits: a 100 by 41 area caps r at 20, so d
    // is at most 40 and neither band gets a negative size.
    r = std::clamp(r, 0.0f, std::floor(std::min(area.W, area.H) * 0.5f));
    if (Corners.empty() || r < 1.0f) {
        list.FillRect(area, tint);
        return;
    }
    const float d = 2.0f * r;
    // The first picture at least d pixels wide wins, so Corners must run from small to large: with
    // widths 32, 64 and 128, d = 50 takes the 64. If none is wide enough, the last one is
    // stretched.
    Engine::Sprite* corner = Corners.back();
    for (Engine::Sprite* candidate : Corners)
        if (static_cast<float>(candidate->Width()) >= d) {
            corner = candidate;
            break;
        }
    list.FillRect({area.X + r, area.Y, area.W - d, area.H}, tint);
    list.FillRect({area.X, area.Y + r, area.W, area.H - d}, tint);
    list.DrawSprite(*corner, {area.X, area.Y, d, d}, tint);
    list.DrawSprite(*corner, {area.X + area.W - d, area.Y, d, d}, tint);
    list.DrawSprite(*corner, {area.X, area.Y + area.H - d, d, d}, tint);
    list.DrawSprite(*corner, {area.X + area.W - d, area.Y + area.H - d, d, d}, tint);
}

}  // namespace Assets::Scripts
