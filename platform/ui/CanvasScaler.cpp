/*
 * Turns the screen size into a scale and a canvas size, and shares them through static state and
 * the root size of RectTransform.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>

#include "platform/core/ObjectsOfTypeCache.h"
#include "platform/core/RectTransform.h"

namespace Engine {
namespace {

struct ScalerState {
    float Scale = 1.0f;
    Vector2 Screen{1080.0f, 1920.0f};
    ObjectsOfTypeCache<CanvasScaler> Scalers;
};

ScalerState& State() {
    static ScalerState state;
    return state;
}

}  // namespace

bool CanvasScaler::Apply(int screenWidth, int screenHeight) {
    float reference = DefaultReferenceHeight;
    auto& state = State();
    if (auto* scaler = state.Scalers.FirstActive(); scaler && scaler->ReferenceHeight > 0.0f)
        reference = scaler->ReferenceHeight;
    // At least one pixel each way keeps the scale above zero, since it is a divisor here and in
    // ScreenToCanvas.
    Vector2 screen{static_cast<float>(std::max(1, screenWidth)), static_cast<float>(std::max(1, screenHeight))};
    // A 1080 x 2400 screen at reference 1920 gives scale 1.25 and a canvas of 864 x 1920.
    float scale = screen.y / reference;
    Vector2 canvas = screen / scale;
    // Compared before the new values are stored.
    bool changed = scale != state.Scale || screen != state.Screen || RectTransform::RootParentSize() != canvas;
    state.Scale = scale;
    state.Screen = screen;
    RectTransform::SetRootParentSize(canvas);
    return changed;
}

float CanvasScaler::ScaleFactor() { return State().Scale; }
Vector2 CanvasScaler::ScreenSize() { return State().Screen; }
Vector2 CanvasScaler::CanvasSize() { return RectTransform::RootParentSize(); }

}  // namespace Engine
