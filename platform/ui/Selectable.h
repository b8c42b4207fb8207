#pragma once
// The base of buttons and sliders: whether it reacts (Interactable, and every
// CanvasGroup above it interactable) and how its target graphic shows the
// normal, pressed and disabled states: by a colour tint, by swapping the
// picture of an Image target, or not at all.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Engine {

class Graphic;
class Sprite;

enum class SelectableTransition { None = 0, ColorTint = 1, SpriteSwap = 2 };
enum class SelectionState { Normal = 0, Pressed = 1, Disabled = 2 };

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable = true;
    SelectableTransition Transition = SelectableTransition::ColorTint;
    // The graphic that shows the state; the object's first graphic when not set.
    Graphic* TargetGraphic = nullptr;
    Color NormalColor = Color::White();
    Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Sprite* PressedSprite = nullptr;
    Sprite* DisabledSprite = nullptr;

    // Interactable, and no CanvasGroup above says otherwise.
    bool IsInteractable() const;
    SelectionState CurrentState() const { return _state; }
    bool IsPressed() const { return _pressed; }
    // With SpriteSwap: the picture of the normal state, shown now or once the
    // button is released.
    void SetNormalSprite(Sprite* sprite);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void RemapReferences(const ObjectRemap& remap) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Shows the state now (called when anything that decides it changes).
    void RefreshState();

private:
    void Apply(SelectionState state);

    bool _pressed = false;
    SelectionState _state = SelectionState::Normal;
    Sprite* _normalSprite = nullptr;
    bool _normalSpriteKnown = false;
};

}  // namespace Engine
