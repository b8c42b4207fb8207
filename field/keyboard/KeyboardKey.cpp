/*
 * Extends the button with a second step: after its own press handling, a tap is passed to the
 * keyboard handler chosen by the key's kind. Pointer and enable events also drive the optional
 * preview object.
 */
#include "field/keyboard/KeyboardKey.h"

#include "field/keyboard/Keyboard.h"
#include "platform/core/Log.h"

namespace Assets::Scripts {

void KeyboardKey::OnPointerClick(Engine::PointerEventData&) { Click(); }

void KeyboardKey::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Press();
    Send();
}

void KeyboardKey::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerDown(eventData);
    // Read after the base class has handled the event, so the preview follows the button's own
    // pressed state instead of assuming that every touch counts as a press.
    ShowPreview(IsPressed());
}

void KeyboardKey::OnPointerUp(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerUp(eventData);
    ShowPreview(false);
}

void KeyboardKey::OnEnable() {
    Engine::Button::OnEnable();
    ShowPreview(false);
}

void KeyboardKey::OnDisable() {
    Engine::Button::OnDisable();
    // A key disabled while held may get no pointer-up, so the preview is hidden here as well.
    ShowPreview(false);
}

void KeyboardKey::ShowPreview(bool shown) {
    if (Preview != nullptr && Preview->ActiveSelf() != shown) Preview->SetActive(shown);
}

void KeyboardKey::Send() {
    // A key without a keyboard still runs its own button listeners, because Press comes before
    // Send; only the keyboard event is dropped, with a warning.
    if (Target == nullptr) {
        Engine::Log::Warning("KeyboardKey. The key '" + GetGameObject()->Name() + "' has no keyboard.");
        return;
    }
    switch (Kind) {
        case KeyboardKeyKind::Letter: Target->OnLetterKeyClicked(Letter); break;
        case KeyboardKeyKind::Back: Target->OnBackKeyClicked(); break;
        case KeyboardKeyKind::Rotate: Target->OnRotateKeyClicked(); break;
        case KeyboardKeyKind::NextJump: Target->OnNextJumpButtonClicked(); break;
        case KeyboardKeyKind::PreviousJump: Target->OnPreviousJumpButtonClicked(); break;
    }
}

void KeyboardKey::RemapReferences(const Engine::ObjectRemap& remap) {
    Engine::Button::RemapReferences(remap);
    remap(Target);
    remap(Preview);
}

}  // namespace Assets::Scripts
