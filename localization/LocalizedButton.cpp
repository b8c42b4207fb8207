/*
 * Gives a button the normal and pressed pictures of the language index that the base class passes
 * in.
 */
#include "localization/LocalizedButton.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace Assets::Scripts::Localization {

void LocalizedButton::Apply(std::size_t languageIndex) {
    if (Button == nullptr) return;
    // Both lists must reach the index: with two normal pictures but one pressed, index 1 logs a
    // warning and the button keeps its present look.
    if (languageIndex >= DefaultSprites.size() || languageIndex >= PressedSprites.size()) {
        Engine::Log::Warning("LocalizedButton. '" + GetGameObject()->Name() + "' has no pictures for language " +
                             std::to_string(languageIndex) + ".");
        return;
    }
    Button->Transition = Engine::SelectableTransition::SpriteSwap;
    Button->SetNormalSprite(DefaultSprites[languageIndex]);
    Button->PressedSprite = PressedSprites[languageIndex];
    Button->DisabledSprite = nullptr;
}

void LocalizedButton::RemapReferences(const Engine::ObjectRemap& remap) { remap(Button); }

}  // namespace Assets::Scripts::Localization
