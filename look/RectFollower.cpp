#include "look/RectFollower.h"

#include "platform/core/ObjectRemap.h"

namespace Crosswords {

void RectFollower::Follow() {
    Engine::RectTransform* rect = GetRectTransform();
    if (Target == nullptr || rect == nullptr) return;
    const Engine::Rect target = Target->WorldRect();
    // Anchored at the parent's lower-left corner, which lies at the world origin for a root canvas.
    Engine::Vector2 origin{0.0f, 0.0f};
    if (const auto* parent = dynamic_cast<const Engine::RectTransform*>(rect->ParentTransform()))
        origin = parent->WorldRect().Min();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetSizeDelta(target.Size());
    rect->SetAnchoredPosition(target.Min() - origin);
}

void RectFollower::RemapReferences(const Engine::ObjectRemap& remap) { remap(Target); }

}  // namespace Crosswords
