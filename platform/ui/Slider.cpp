/*
 * Keeps a value within its limits and mirrors it in the anchors of the fill and handle. Pointer
 * input is turned into a fraction of an area's width, then goes through SetNormalizedValue and
 * SetValue to Set, where clamping, redrawing and notification happen in that order.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine {

void Slider::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap(FillRect);
    remap(HandleRect);
}

void Slider::Awake() {
    Selectable::Awake();
    _value = ClampValue(_value);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // std::clamp needs its bounds in order, so a slider with MinValue above MaxValue is sorted
    // here first.
    float low = std::min(MinValue, MaxValue), high = std::max(MinValue, MaxValue);
    value = std::clamp(value, low, high);
    return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    value = ClampValue(value);
    if (value == _value) {
        // The anchors are refreshed even for an equal value, because the public limits may have
        // changed and moved its fraction.
        UpdateVisuals();
        return;
    }
    _value = value;
    UpdateVisuals();
    if (notify) OnValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    // Avoids dividing by zero. Reversed limits work below: from 10 to 0, a value of 2.5 gives -7.5
    // / -10 = 0.75.
    if (MaxValue == MinValue) return 0.0f;
    return std::clamp((_value - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(MinValue + (MaxValue - MinValue) * std::clamp(normalized, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    if (FillRect) {
        // Only the horizontal anchors are driven; the vertical ones keep their layout.
        FillRect->SetAnchorMin({0.0f, FillRect->AnchorMin().y});
        FillRect->SetAnchorMax({n, FillRect->AnchorMax().y});
    }
    if (HandleRect) {
        HandleRect->SetAnchorMin({n, HandleRect->AnchorMin().y});
        HandleRect->SetAnchorMax({n, HandleRect->AnchorMax().y});
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* area = nullptr;
    auto parentRect = [](RectTransform* r) -> RectTransform* {
        GameObject* parent = r && r->GetGameObject() ? r->GetGameObject()->Parent() : nullptr;
        return parent ? parent->GetRectTransform() : nullptr;
    };
    area = parentRect(HandleRect);
    if (!area) area = parentRect(FillRect);
    if (!area) area = GetRectTransform();
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.Position, local)) return;
    Rect r = area->GetRect();
    if (r.width <= 0.0f) return;
    // In an area from -100 to 100, a local x of 50 gives 150 / 200 = 0.75. A pointer outside the
    // area is clamped to the nearer end by SetNormalizedValue.
    SetNormalizedValue((local.x - r.XMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The value jumps to the pointer on the press itself. UpdateDrag checks interactability again,
    // since the base method returns nothing to say it refused.
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { UpdateDrag(eventData); }

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

}  // namespace Engine
