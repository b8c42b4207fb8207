#pragma once
// A scroll view: dragging moves Content inside Viewport (the object's own
// rectangle when not set). A drag starts only beyond the event system's drag
// threshold. Elastic movement lets the content be pulled past its edges with
// growing resistance and springs back; Clamped stops it at the edges. After a
// drag the content glides on with Inertia, slowing by DecelerationRate per
// second. Switching the component off stops it from taking drags.
// OnValueChanged reports the normalised position whenever the content moved or
// the content or viewport changed size. Put a RectMask2D on the viewport to clip.

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/UiEvent.h"

namespace Engine {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* Content = nullptr;
    RectTransform* Viewport = nullptr;
    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;        // seconds to spring back
    bool Inertia = true;
    float DecelerationRate = 0.135f;
    float ScrollSensitivity = 1.0f; // canvas units per wheel notch / 60
    Vector2 Velocity;               // content units per second

    UiEvent<Vector2> OnValueChanged;

    // 0..1 per axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void StopMovement() { Velocity = {}; }
    bool IsDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    // World-space rectangles of the view and of the content (the content grown
    // to the view's size where it is smaller, around its pivot).
    void Bounds(Rect& view, Rect& content) const;
    // How far the content (moved by `delta`, in content-parent units) lies
    // outside the view, in the same units.
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 ParentScale() const;
    void SetContentPosition(Vector2 position);

    bool _dragging = false;
    Vector2 _pointerStart;     // canvas units
    Vector2 _contentStart;
    Vector2 _prevPosition;
    Rect _prevView, _prevContent;
    bool _havePrev = false;
};

}  // namespace Engine
