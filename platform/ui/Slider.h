#pragma once
// A horizontal slider from MinValue (left) to MaxValue (right). Pressing or
// dragging on it sets the value from the pointer's place in the handle's area
// (the parent of HandleRect, else of FillRect, else the slider's rectangle);
// it drags from the first movement, without the drag threshold. FillRect is
// stretched from the left to the value and HandleRect placed at it.

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Engine {

class RectTransform;

class Slider : public Cloneable<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    RectTransform* FillRect = nullptr;
    RectTransform* HandleRect = nullptr;

    UiEvent<float> OnValueChanged;

    float GetValue() const { return _value; }
    // Clamps (and rounds with WholeNumbers); listeners hear only real changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void Awake() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    float ClampValue(float value) const;

    float _value = 0.0f;
};

}  // namespace Engine
