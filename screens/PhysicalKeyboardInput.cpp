/*
 * Each update polls the input and forwards it to the handlers of Keyboard: letters first, then
 * delete, rotate and the jumps. IsListening gates the update and is asked again before each typed
 * character, because a handler can change which screen is open. No state is kept between updates.
 */
#include "screens/PhysicalKeyboardInput.h"

#include <string>

#include "field/keyboard/Keyboard.h"
#include "platform/core/ObjectRemap.h"
#include "platform/ui/Input.h"
#include "screens/ViewBase.h"

namespace Assets::Scripts::Views {

using Engine::Input;
using Engine::KeyCode;

void PhysicalKeyboardInput::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(Keyboard);
    remap(GameplayView);
    remap(HelpPopupView);
    remap(DiscardPopup);
}

// A missing Keyboard or GameplayView means not listening, while a missing popup counts as closed.
// Update relies on the first part: it calls Keyboard without a null check of its own.
bool PhysicalKeyboardInput::IsListening() const {
    if (Keyboard == nullptr || GameplayView == nullptr || !GameplayView->IsActive()) return false;
    if (HelpPopupView != nullptr && HelpPopupView->IsActive()) return false;
    return DiscardPopup == nullptr || !DiscardPopup->ActiveSelf();
}

void PhysicalKeyboardInput::Update() {
    if (!IsListening()) return;
    // Letters come as typed text, so the player's own keyboard layout decides them.
    const std::string text = Input::InputString();
    for (char typed : text) {
        if (!IsListening()) return;  // a letter may have closed the screen
        // Folds lower case by offset: 'c' - 'a' + 'A' is 'C'. Characters that are still outside A
        // to Z, such as digits, are dropped by the next test.
        if (typed >= 'a' && typed <= 'z') typed = static_cast<char>(typed - 'a' + 'A');
        if (typed >= 'A' && typed <= 'Z') Keyboard->OnLetterKeyClicked(std::string(1, typed));
    }
    if (Input::GetKeyDown(KeyCode::Backspace) || Input::GetKeyDown(KeyCode::Delete)) Keyboard->OnBackKeyClicked();
    if (Input::GetKeyDown(KeyCode::Space)) Keyboard->OnRotateKeyClicked();
    if (!JumpKeys) return;
    if (Input::GetKeyDown(KeyCode::Tab) || Input::GetKeyDown(KeyCode::RightArrow) ||
        Input::GetKeyDown(KeyCode::DownArrow))
        Keyboard->OnNextJumpButtonClicked();
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::UpArrow))
        Keyboard->OnPreviousJumpButtonClicked();
}

}  // namespace Assets::Scripts::Views
