#pragma once
// Chooses the language at start-up (the player's earlier pick, else the
// device's), applies it to the shared language record and the localization
// service, and announces it with LanguageChanged. The options change it
// through ChangeLanguage.

#include <string_view>

#include "model/LanguageData.h"
#include "model/LanguageEnum.h"

namespace Assets::Scripts {
class GameState;
}  // namespace Assets::Scripts

namespace Crosswords {

class LanguageSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.LanguageSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&LanguageSystem::Data);
        m.Property(&LanguageSystem::GameState);
    }

    LanguageData* Data = nullptr;
    ::Assets::Scripts::GameState* GameState = nullptr;

    // Only the localization service follows the device language, so that the
    // splash screen speaks it; called before anything is injected.
    void InitializeLocalizationForSplashScreen();
    // The player's pick when there was one, else the device language.
    void Initialize();
    // German when the device's language id begins with "de", else English.
    static LanguageEnum GetDeviceLanguage();
    // The record, the localization service, then LanguageChanged.
    void SetLanguage(LanguageEnum language);
    // The player's pick: applied, remembered in the game state and saved at once.
    void ChangeLanguage(LanguageEnum language);
    void ChangeLocalization(LanguageEnum language);
};

}  // namespace Crosswords
