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
    _anchoredPosition += Vector2::Scale(shift, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 shift = v - OffsetMax();
    _sizeDelta += shift;
    _anchoredPosition += Vector2::Scale(shift, _pivot);
}

Rect RectTransform::ParentRect() const {
    auto* object = GetGameObject();
    auto* parent = object ? object->Parent() : nullptr;
    if (auto* parentRect = parent ? parent->GetRectTransform() : nullptr) return parentRect->GetRect();
    return {0.0f, 0.0f, g_rootParentSize.x, g_rootParentSize.y};
}

Rect RectTransform::GetRect() const {
    Vector2 size = Vector2::Scale(ParentSize(), _anchorMax - _anchorMin) + _sizeDelta;
    Vector2 min = -Vector2::Scale(_pivot, size);
    return {min.x, min.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
    Rect parent = ParentRect();
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    Vector2 reference = parent.Min() + Vector2::Scale(parent.Size(), anchor);
    return Vector3(reference + _anchoredPosition, _localPosition.z);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    Rect parent = ParentRect();
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    Vector2 reference = parent.Min() + Vector2::Scale(parent.Size(), anchor);
    _anchoredPosition = position.XY() - reference;
    _localPosition.z = position.z;
}

Rect RectTransform::WorldRect() const {
    Rect r = GetRect();
    Vector3 a = TransformPoint(Vector3(r.Min()));
    Vector3 b = TransformPoint(Vector3(r.Max()));
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

}  // namespace Engine
