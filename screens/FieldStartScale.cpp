/*
 * Reacts to each started crossword by computing a scale from two rectangles and applying it to the
 * field.
 */
#include "screens/FieldStartScale.h"

#include <algorithm>

#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "platform/core/ObjectRemap.h"

namespace Assets::Scripts::Views {

using ::Crosswords::MetagameEvents;

void FieldStartScale::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(Field);
    remap(Area);
}

void FieldStartScale::Awake() {
    ::Crosswords::ComponentSubscribeExtensions::Subscribe(
        *this, MetagameEvents::CrosswordStarted, [this](CrosswordModel::Crossword* const& crossword) {
            if (crossword != nullptr) Apply();
        });
}

float FieldStartScale::FitScale(Engine::Vector2 areaSize, Engine::Vector2 gridSize, float minScale, float maxScale) {
    // Avoids dividing by zero when either rectangle has no size yet; the result is then maxScale.
    if (gridSize.x <= 0.0f || gridSize.y <= 0.0f || areaSize.x <= 0.0f || areaSize.y <= 0.0f) return maxScale;
    const float width = areaSize.x / gridSize.x;
    // An 800 x 800 grid in a 600 x 900 area gets 600 / 800 = 0.75. In a 900 x 600 area it gets the
    // smaller of 1.125 and 0.75, again 0.75. A square area goes by width alone.
    const float scale = areaSize.x > areaSize.y ? std::min(width, areaSize.y / gridSize.y) : width;
    return std::clamp(scale, minScale, maxScale);
}

void FieldStartScale::Apply() {
    if (Field == nullptr || Area == nullptr) return;
    const float scale = FitScale(Area->GetRect().Size(), Field->GetRect().Size(), MinScale, MaxScale);
    // An unchanged scale publishes nothing, so listeners do no needless work.
    if (scale == Field->LocalScale().x && scale == Field->LocalScale().y) return;
    Field->SetLocalScale({scale, scale, 1.0f});
    MetagameEvents::FieldZoomChanged.Publish();
}

}  // namespace Assets::Scripts::Views
