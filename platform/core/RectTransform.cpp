/*
 * Computes a UI object's rectangle and position from its anchors, pivot, size delta and anchored
 * position. ParentRect supplies the parent's rectangle, RectIn and LocalXYIn do the arithmetic
 * against it, and the public getters and setters build on those. The root size is shared by all
 * objects, so changing it shows at the next read.
 */
#include "platform/core/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace Engine {
namespace {
constexpr Vector2 DefaultRootSize{1080.0f, 1920.0f};
Vector2 g_rootParentSize = DefaultRootSize;
}  // namespace

Vector2 RectTransform::RootParentSize() { return g_rootParentSize; }
void RectTransform::SetRootParentSize(Vector2 size) { g_rootParentSize = size; }

Vector2 RectTransform::OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 shift = v - OffsetMin();
    _sizeDelta -= shift;
    // The pivot has to move too, or the upper-right corner would shift. With pivot 0.5 and a shift
    // of 10, the size drops by 10 and the pivot moves by 5, so offsetMax changes by 5 - 5 = 0.
    _anchoredPosition += Vector2::Scale(shift, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 shift = v - OffsetMax();
    _sizeDelta += shift;
    _anchoredPosition += Vector2::Scale(shift, _pivot);
}

Rect RectTransform::RootParentRect() { return {0.0f, 0.0f, g_rootParentSize.x, g_rootParentSize.y}; }

Rect RectTransform::ParentRect() const {
    auto* object = GetGameObject();
    auto* parent = object ? object->Parent() : nullptr;
    // GetRect asks for its own parent's rectangle in turn, so a read walks up the hierarchy until
    // a parent without a RectTransform is met.
    if (auto* parentRect = parent ? parent->GetRectTransform() : nullptr) return parentRect->GetRect();
    return RootParentRect();
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // For a parent width of 1080, anchors 0 and 1 and a size delta of -40, the width is 1040;
    // pivot 0.5 then puts the left edge at -520.
    Vector2 size = Vector2::Scale(parent.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    Vector2 min = -Vector2::Scale(_pivot, size);
    return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::LocalXYIn(const Rect& parent) const {
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), anchor) + _anchoredPosition;
}

Rect RectTransform::GetRect() const { return RectIn(ParentRect()); }

Vector3 RectTransform::LocalPosition() const { return Vector3(LocalXYIn(ParentRect()), _localPosition.z); }

void RectTransform::SetLocalPosition(Vector3 position) {
    // Despite its name this is the anchor reference point, the position at a zero
    // anchoredPosition.
    Vector2 current = LocalXYIn(ParentRect()) - _anchoredPosition;
    _anchoredPosition = position.XY() - current;
    _localPosition.z = position.z;
}

Rect RectTransform::WorldRect() const {
    Vector3 offset, scale;
    LocalToWorld(offset, scale);
    Rect r = GetRect();
    Vector2 a = offset.XY() + Vector2::Scale(scale.XY(), r.Min());
    Vector2 b = offset.XY() + Vector2::Scale(scale.XY(), r.Max());
    // A negative scale swaps the corners, so they are sorted to keep width and height from turning
    // negative.
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

}  // namespace Engine
