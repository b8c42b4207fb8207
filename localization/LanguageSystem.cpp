/*
 * Turns a language choice into the current language of the whole game. Initialize and
 * ChangeLanguage both pass through SetLanguage, while the splash screen path calls
 * ChangeLocalization alone and so publishes no event. Missing injected objects are tolerated: the
 * steps that need them are left out.
 */
#include "localization/LanguageSystem.h"

#include <string>

#include "frame/MetagameEvents.h"
#include "persistence/GameState.h"
#include "platform/core/Device.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/localization/Localization.h"

namespace Crosswords {

void LanguageSystem::InitializeLocalizationForSplashScreen() { ChangeLocalization(GetDeviceLanguage()); }

void LanguageSystem::Initialize() {
    // The flag marks a real pick. The device language is not written to the game state, so without
    // a pick a changed device setting is followed at the next start.
    if (GameState != nullptr && GameState->WasLanguageChanged) {
        SetLanguage(GameState->SelectedLanguage);
        Engine::Log::Info("Language: Initialize: language was changed, selected language: " +
                          Engine::EnumToString(GameState->SelectedLanguage));
        return;
    }
    const LanguageEnum device = GetDeviceLanguage();
    SetLanguage(device);
    Engine::Log::Info("Language: Initialize: device language: " + Engine::EnumToString(device));
}

LanguageEnum LanguageSystem::GetDeviceLanguage() {
    // A device that reports no id counts as an empty one and gets English; "de_AT" gives German
    // and "fr_FR" English.
    const std::string id = Engine::Device::Current().SystemLanguage().value_or("");
    return id.starts_with("de") ? LanguageEnum::German : LanguageEnum::English;
}

void LanguageSystem::SetLanguage(LanguageEnum language) {
    if (Data != nullptr) {
        Data->Language = language;
        Data->LanguageId = language == LanguageEnum::German ? "de_DE" : "en_US";
    } else {
        Engine::Log::Warning("LanguageSystem. LanguageData is not injected; only the texts change language.");
    }
    ChangeLocalization(language);
    // Published last, so listeners already find the record and the texts switched.
    MetagameEvents::LanguageChanged.Publish(language);
}

void LanguageSystem::ChangeLanguage(LanguageEnum language) {
    SetLanguage(language);
    if (GameState == nullptr) {
        Engine::Log::Warning("LanguageSystem. GameState is not injected; the choice is not stored.");
        return;
    }
    GameState->WasLanguageChanged = true;
    GameState->SelectedLanguage = language;
    GameState->Save();
}

void LanguageSystem::ChangeLocalization(LanguageEnum language) {
    // The enumerator's name is what selects the language in the service, so renaming one affects
    // the lookup.
    const std::string name = Engine::EnumToString(language);
    Engine::Log::Info("Language: Change localization to: " + name);
    Engine::Localization::SetCurrentLanguage(name);
}

}  // namespace Crosswords
