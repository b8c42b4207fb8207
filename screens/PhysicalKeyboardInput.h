#pragma once
// Lets a desktop player use the computer's keyboard on the gameplay screen, as
// if the on-screen keys were tapped: typed letters A to Z (either case) type
// their capital letter, Backspace and Delete delete, Space turns the selection
// to the other word (the rotate key), and where the jump keys are shown, Tab
// and the Right or Down arrow jump to the next word, the Left or Up arrow to
// the previous one. Keys count only while the gameplay screen is shown and
// neither the hint popup nor the discard popup is open. (Escape is the back
// key, which the views controller routes.)

#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts {
class Keyboard;
}  // namespace Assets::Scripts

namespace Assets::Scripts::Views {

class ViewBase;

class PhysicalKeyboardInput final : public Engine::Cloneable<PhysicalKeyboardInput> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.PhysicalKeyboardInput";

    // Editor values.
    Assets::Scripts::Keyboard* Keyboard = nullptr;  // the keyboard whose handlers run
    ViewBase* GameplayView = nullptr;
    ViewBase* HelpPopupView = nullptr;
    Engine::GameObject* DiscardPopup = nullptr;
    bool JumpKeys = false;

    // Whether keys reach the keyboard now.
    bool IsListening() const;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Update() override;
};

}  // namespace Assets::Scripts::Views
