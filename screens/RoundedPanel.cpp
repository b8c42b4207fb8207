/*
 * Draws the panel in one call: a sliced picture with four equal borders, or a plain filled
 * rectangle when there is no picture or the corner is under one pixel.
 */
#include "screens/RoundedPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace Assets::Scripts::Views {

void RoundedPanel::Draw(Engine::DrawList& list, const Engine::DrawContext& context) const {
    const Engine::Color tint = DrawnColor(context);
    const Engine::DrawRect exact = context.ToPixels(WorldRect());
    const float left = std::round(exact.X), top = std::round(exact.Y);
    // The size comes from the rounded edges, not from rounding W: X 10.4 and W 5.3 give edges 10
    // and 16, so a width of 6.
    const Engine::DrawRect area{left, top, std::round(exact.X + exact.W) - left, std::round(exact.Y + exact.H) - top};
    if (area.W <= 0.0f || area.H <= 0.0f) return;
    float r = std::round(Radius * context.Scale * GetTransform()->LossyScale().x);
    // Capped at half the shorter side, so opposite corners never overlap: a height of 15 allows at
    // most 7.
    r = std::clamp(r, 0.0f, std::floor(std::min(area.W, area.H) * 0.5f));
    if (Picture == nullptr || r < 1.0f) {
        list.FillRect(area, tint);
        return;
    }
    const float border[4] = {r, r, r, r};
    list.DrawSlicedSprite(*Picture, area, tint, border);
}

}  // namespace Assets::Scripts::Views
