/*
 * Moves Content by drag, wheel, glide and spring, and keeps it against the view's edges as the
 * movement type asks. The pointer handlers set the position directly, while LateUpdate runs the
 * spring and inertia, measures the drag's velocity and raises OnValueChanged. Edge checks go
 * through Bounds and CalculateOffset, which compare world rectangles and hand back a correction in
 * the units of Content's parent. Position writes pass through SetContentPosition, which holds a
 * locked axis still.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/FrameRequests.h"

namespace Engine {
namespace {

// The result nears viewSize but never reaches it, and it keeps the sign of overStretching. With a
// view of 200, an overshoot of 100 gives (1 - 1 / 1.275) * 200, about 43, so the content follows
// less and less as it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when Elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // A step that would pass the target lands on it with zero velocity, so the spring does not
    // swing to the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

Vector2 PointerCanvas(const PointerEventData& data) { return CanvasScaler::ScreenToCanvas(data.Position); }

}  // namespace

void ScrollRect::RemapReferences(const ObjectRemap& remap) {
    remap(Content);
    remap(Viewport);
}

RectTransform* ScrollRect::ViewRect() const { return Viewport ? Viewport : GetRectTransform(); }

Vector2 ScrollRect::ParentScale() const {
    Transform* parent = Content ? Content->ParentTransform() : nullptr;
    Vector3 s = parent ? parent->LossyScale() : Vector3::One();
    // Callers divide by this scale, so a zero axis is replaced by 1.
    return {s.x == 0.0f ? 1.0f : s.x, s.y == 0.0f ? 1.0f : s.y};
}

void ScrollRect::Bounds(Rect& view, Rect& content) const {
    RectTransform* viewRect = ViewRect();
    view = viewRect ? viewRect->WorldRect() : Rect();
    content = Content ? Content->WorldRect() : view;
    Vector2 pivot = Content ? Content->Pivot() : Vector2{0.5f, 0.5f};
    // Content smaller than the view is treated as exactly view-sized, so it has one resting place
    // instead of a range. Content 100 wide with pivot 0.5 in a view of 300 has its left edge moved
    // by 100 and its width set to 300.
    if (content.width < view.width) {
        float grow = view.width - content.width;
        content.x -= grow * pivot.x;
        content.width = view.width;
    }
    if (content.height < view.height) {
        float grow = view.height - content.height;
        content.y -= grow * pivot.y;
        content.height = view.height;
    }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    // A zero offset switches off clamping, rubber and spring alike for unrestricted movement.
    if (Movement == MovementType::Unrestricted || !Content) return offset;
    Rect view, content;
    Bounds(view, content);
    Vector2 scale = ParentScale();
    Vector2 worldDelta{delta.x * scale.x, delta.y * scale.y};
    if (Horizontal) {
        float min = content.XMin() + worldDelta.x, max = content.XMax() + worldDelta.x;
        // The result is the correction to add, not the overshoot itself. With a view of 0 to 100
        // and content of 0 to 300, a delta of 20 puts the left edge at 20, inside the view, and
        // yields -20.
        if (min > view.XMin())
            offset.x = view.XMin() - min;
        else if (max < view.XMax())
            offset.x = view.XMax() - max;
    }
    if (Vertical) {
        float min = content.YMin() + worldDelta.y, max = content.YMax() + worldDelta.y;
        if (max < view.YMax())
            offset.y = view.YMax() - max;
        else if (min > view.YMin())
            offset.y = view.YMin() - min;
    }
    return {offset.x / scale.x, offset.y / scale.y};
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (!Content) return;
    Vector2 current = Content->AnchoredPosition();
    if (!Horizontal) position.x = current.x;
    if (!Vertical) position.y = current.y;
    if (position != current) Content->SetAnchoredPosition(position);
}

// The next LateUpdate then only records a baseline: no event, and no velocity from a stale
// position.
void ScrollRect::OnEnable() { _havePrev = false; }

void ScrollRect::OnDisable() {
    _dragging = false;
    Velocity = {};
}

// Pressing stops a glide at once, before the pointer has moved far enough to begin a drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { Velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !Content) return;
    // OnDrag works from these two starting points rather than from the previous event, so rounding
    // and rubber resistance do not build up.
    _pointerStart = PointerCanvas(eventData);
    _contentStart = Content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !IsActiveAndEnabled() || !Content) return;
    Vector2 scale = ParentScale();
    Vector2 pointerDelta = PointerCanvas(eventData) - _pointerStart;
    Vector2 position = _contentStart + Vector2{pointerDelta.x / scale.x, pointerDelta.y / scale.y};
    // CalculateOffset expects a move relative to where the content is now, hence the subtraction.
    // Adding the offset puts the content exactly at the edge.
    Vector2 offset = CalculateOffset(position - Content->AnchoredPosition());
    position += offset;
    if (Movement == MovementType::Elastic) {
        Rect view, content;
        Bounds(view, content);
        // Gives back part of the overshoot just removed. Pulled 100 past the left edge of a view
        // of 200, the offset is -100 and RubberDelta about -43, so the content rests 43 past the
        // edge. The view is measured in world units, so the offset is scaled up for the call and
        // the result scaled down again.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x * scale.x, view.width) / scale.x;
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y * scale.y, view.height) / scale.y;
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !Content) return;
    Vector2 delta = eventData.ScrollDelta * (60.0f * ScrollSensitivity);
    delta.y = -delta.y;  // wheel away from the player shows what lies above
    // A view that scrolls along one axis also accepts the wheel's other axis when that one is
    // stronger.
    if (Vertical && !Horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (Horizontal && !Vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 position = Content->AnchoredPosition() + delta;
    // Elastic content is held at the edge here too, so the wheel does not stretch it.
    if (Movement == MovementType::Clamped || Movement == MovementType::Elastic)
        position += CalculateOffset(position - Content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!Content) return;
    const float dt = Clock::DeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || Velocity != Vector2{}) && dt > 0.0f) {
        Vector2 position = Content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? Velocity.x : Velocity.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (Movement == MovementType::Elastic && o != 0.0f) {
                // An axis past its edge is sprung back to p + o, starting from the glide's
                // remaining velocity. The other axis may still be gliding.
                p = SmoothDamp(p, p + o, v, Elasticity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (Inertia) {
                // Raising the rate to dt makes the slowing independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second however many frames that takes.
                // Below 1 unit per second it is cut to zero, since the decay alone would hardly
                // ever end.
                v *= std::pow(DecelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (Movement == MovementType::Clamped) position += CalculateOffset(position - Content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (_dragging && Inertia && dt > 0.0f && _havePrev) {
        // Blends the measured speed in gradually, a fifth of the way at dt = 0.02, so one jerky
        // frame does not decide the glide after release.
        Vector2 newVelocity = (Content->AnchoredPosition() - _prevPosition) / dt;
        Velocity = Vector2::Lerp(Velocity, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    Rect view, content;
    Bounds(view, content);
    Vector2 position = Content->AnchoredPosition();
    // Position and rectangles are compared with the last frame's, so moves made by other code are
    // reported as well.
    bool changed = !_havePrev || position != _prevPosition || !(view == _prevView) || !(content == _prevContent);
    _prevPosition = position;
    _prevView = view;
    _prevContent = content;
    bool first = !_havePrev;
    _havePrev = true;
    if (changed && !first) OnValueChanged.Invoke(NormalizedPosition());
    // Asks for another frame while a glide or spring is unfinished, because LateUpdate moves them
    // on one step at a time.
    if (Velocity != Vector2{} || (!_dragging && CalculateOffset({}) != Vector2{})) FrameRequests::RequestFrame();
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect view, content;
    Bounds(view, content);
    Vector2 result;
    float spareX = content.width - view.width, spareY = content.height - view.height;
    // With a view of 0 to 100 and content of -50 to 250 the spare width is 200, giving 50 / 200 =
    // 0.25. Without spare width the division is skipped and the answer is 0 or 1.
    result.x = spareX > 0.0f ? (view.XMin() - content.XMin()) / spareX : (view.XMin() > content.XMin() ? 1.0f : 0.0f);
    result.y = spareY > 0.0f ? (view.YMin() - content.YMin()) / spareY : (view.YMin() > content.YMin() ? 1.0f : 0.0f);
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 normalized) {
    if (!Content) return;
    Rect view, content;
    Bounds(view, content);
    Vector2 scale = ParentScale();
    Vector2 position = Content->AnchoredPosition();
    float spareX = content.width - view.width, spareY = content.height - view.height;
    // The inverse of NormalizedPosition: finds where the content's left edge belongs and moves by
    // the difference. The value is not limited to 0..1 here, and listeners hear of the move from
    // LateUpdate.
    if (Horizontal) position.x += ((view.XMin() - normalized.x * spareX) - content.XMin()) / scale.x;
    if (Vertical) position.y += ((view.YMin() - normalized.y * spareY) - content.YMin()) / scale.y;
    SetContentPosition(position);
}

}  // namespace Engine
