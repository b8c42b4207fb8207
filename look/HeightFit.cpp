/*
 * Scales an object down when its content is taller than it is. Apply runs on enabling and again in
 * LateUpdate, so the scale follows later changes of height.
 */
#include "look/HeightFit.h"

#include <algorithm>

#include "platform/core/RectTransform.h"

namespace Crosswords {

float HeightFit::ScaleFor(float height, float contentHeight) {
    if (contentHeight <= 0.0f || height <= 0.0f) return 1.0f;
    // Height 1000 with content 1250 gives 0.8; content 500 would give 2 and is capped at 1.
    return std::min(1.0f, height / contentHeight);
}

void HeightFit::Apply() {
    Engine::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    if (rect->Pivot().x != 0.5f || rect->Pivot().y != 1.0f) {
        // Pivot at the top edge, keeping the rectangle where it is.
        const Engine::Vector2 min = rect->OffsetMin(), max = rect->OffsetMax();
        rect->SetPivot({0.5f, 1.0f});
        rect->SetOffsetMin(min);
        rect->SetOffsetMax(max);
    }
    const float scale = ScaleFor(rect->Height(), ContentHeight);
    rect->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Crosswords
