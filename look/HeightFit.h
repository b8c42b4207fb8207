#pragma once
// Shrinks its object uniformly towards its top edge when the content laid out
// in it from the top (ContentHeight canvas units) is taller than the object:
// a long screen of fixed rows still fits a short window or a screen with
// unsafe strips. Never enlarges.

#include <string_view>

#include "platform/core/GameObject.h"  // before Cloneable.h (include order of the core)
#include "platform/core/Cloneable.h"

namespace Crosswords {

class HeightFit final : public Engine::Cloneable<HeightFit> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.HeightFit";

    float ContentHeight = 0.0f;

    // The scale for an object `height` units high.
    static float ScaleFor(float height, float contentHeight);
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace Crosswords
