#pragma once
// The anchored layout rectangle of a UI object.
//
// Anchors are fractions of the parent's rectangle (anchorMin = lower-left,
// anchorMax = upper-right). With P the parent's size, the rectangle's size is
//     size = P * (anchorMax - anchorMin) + sizeDelta
// and its pivot sits at anchoredPosition from the anchor reference point
//     ref = parentRect.min + P * (anchorMin + (anchorMax - anchorMin) * pivot)
// so localPosition.xy = ref + anchoredPosition. The corner offsets (from the
// lower-left and upper-right anchors to the lower-left and upper-right corners):
//     offsetMin = anchoredPosition - sizeDelta * pivot
//     offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// GetRect() is the rectangle in the object's own space: (-pivot * size, size).
// A root, or an object whose parent has no RectTransform, uses the root parent
// rectangle (0, 0, RootParentSize): the canvas, set by the back end from the
// screen. The stored values are anchors, pivot, anchoredPosition, sizeDelta, z
// and scale; everything else is derived when read.

#include "platform/core/Rect.h"
#include "platform/core/Transform.h"

namespace Engine {

class RectTransform : public Cloneable<RectTransform, Transform> {
public:
    RectTransform() = default;

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { _pivot = v; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }

    Vector2 OffsetMin() const;
    // Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    // Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(Vector2 v);

    // x, y from the anchors and anchoredPosition; z stored.
    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    // The resulting rectangle in the object's own space.
    Rect GetRect() const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    // The parent's rectangle in the parent's space (the root parent rectangle for a root).
    Rect ParentRect() const;
    Vector2 ParentSize() const { return ParentRect().Size(); }
    // The rectangle in world (canvas) space, for hit tests and drawing.
    Rect WorldRect() const;

    // The rectangle that roots lay out in: (0, 0, size). 1080 x 1920 until set.
    static Vector2 RootParentSize();
    static void SetRootParentSize(Vector2 size);

private:
    friend class Transform;
    const RectTransform* AsRectTransform() const override { return this; }
    // The rectangle and local position for a given parent rectangle.
    Rect RectIn(const Rect& parent) const;
    Vector2 LocalXYIn(const Rect& parent) const;
    static Rect RootParentRect();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition{};
};

}  // namespace Engine
