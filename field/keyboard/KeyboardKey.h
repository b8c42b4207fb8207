#pragma once
// A key of an on-screen keyboard: a button bound to one of the keyboard's key
// handlers. A letter key sends its one-character Letter, which must be written
// exactly as the puzzle answers write it (capital letters). WidthUnits is the
// key's width in letter-key widths, read by the row that lays it out. Preview,
// when set, is an object shown only while the key is held down (the enlarged
// letter above a pressed key).

#include <string>

#include "field/keyboard/KeyboardKeyKind.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace Assets::Scripts {

class Keyboard;

class KeyboardKey final : public Engine::Cloneable<KeyboardKey, Engine::Button> {
public:
    KeyboardKeyKind Kind = KeyboardKeyKind::Letter;
    std::string Letter;
    Keyboard* Target = nullptr;
    float WidthUnits = 1.0f;
    Engine::GameObject* Preview = nullptr;

    // A tap: the button's own listeners, then the keyboard handler, while the
    // key is active, enabled and interactable.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // The same as a tap.
    void Click();
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Send();
    void ShowPreview(bool shown);
};

}  // namespace Assets::Scripts
