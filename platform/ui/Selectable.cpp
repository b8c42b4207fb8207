/*
 * Works out one of three states from the pressed flag and interactability, and shows it on the
 * target graphic. Pointer events, enabling and each LateUpdate lead to RefreshState, which calls
 * Apply only when the state differs from the last one shown. For sprite swapping, the normal
 * picture is set aside on leaving the normal state and put back on returning to it.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Engine {

// The pressed flag, current state and saved normal picture are left out, so a copy starts with
// their defaults.
Selectable::Selectable(const Selectable& other)
    : Component(other), IPointerDownHandler(other), IPointerUpHandler(other), Interactable(other.Interactable),
      Transition(other.Transition), TargetGraphic(other.TargetGraphic), NormalColor(other.NormalColor),
      PressedColor(other.PressedColor), DisabledColor(other.DisabledColor), PressedSprite(other.PressedSprite),
      DisabledSprite(other.DisabledSprite) {}

void Selectable::RemapReferences(const ObjectRemap& remap) { remap(TargetGraphic); }

bool Selectable::IsInteractable() const {
    if (!Interactable) return false;
    // The walk starts at the object itself, so a CanvasGroup beside this component counts too.
    for (const GameObject* o = GetGameObject(); o; o = o->Parent())
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->Interactable) return false;
    return true;
}

void Selectable::Awake() {
    if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
    _pressed = false;
    // Calls Apply directly, so the normal look is restored even if the state was already Normal.
    Apply(SelectionState::Normal);
}

// Interactable is a plain public field and groups above can change without notice, so the state is
// checked again here.
void Selectable::LateUpdate() { RefreshState(); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    RefreshState();
}

void Selectable::RefreshState() {
    // Disabled outranks pressed, but _pressed is kept: if interaction returns while the pointer is
    // still held, the pressed look returns.
    SelectionState state = !IsInteractable() ? SelectionState::Disabled
                           : _pressed        ? SelectionState::Pressed
                                             : SelectionState::Normal;
    if (state != _state) Apply(state);
}

void Selectable::SetNormalSprite(Sprite* sprite) {
    // While the saved picture is in use the image shows another state, so the new one is only
    // stored and appears on return to Normal.
    if (_normalSpriteKnown) {
        _normalSprite = sprite;
        return;
    }
    if (auto* image = dynamic_cast<Image*>(TargetGraphic ? TargetGraphic : GetComponent<Graphic>())) image->SetSprite(sprite);
}

void Selectable::Apply(SelectionState state) {
    _state = state;
    if (!TargetGraphic) return;
    switch (Transition) {
        case SelectableTransition::None: break;
        case SelectableTransition::ColorTint:
            TargetGraphic->SetStateTint(state == SelectionState::Pressed    ? PressedColor
                                        : state == SelectionState::Disabled ? DisabledColor
                                                                            : NormalColor);
            break;
        case SelectableTransition::SpriteSwap: {
            auto* image = dynamic_cast<Image*>(TargetGraphic);
            if (!image) break;
            if (state == SelectionState::Normal) {
                if (_normalSpriteKnown) image->SetSprite(_normalSprite);
                _normalSpriteKnown = false;
                break;
            }
            // Saved only once per departure from Normal; going from Pressed to Disabled must not
            // save the pressed picture as the normal one.
            if (!_normalSpriteKnown) {
                _normalSprite = image->GetSprite();
                _normalSpriteKnown = true;
            }
            Sprite* swap = state == SelectionState::Pressed ? PressedSprite : DisabledSprite;
            // A state without its own picture shows the normal one.
            image->SetSprite(swap ? swap : _normalSprite);
            break;
        }
    }
}

}  // namespace Engine
