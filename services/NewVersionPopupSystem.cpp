/*
 * Picks at most one popup variant per call and records the choice in the game state. Initialize
 * reads the saved flags, the device's dark mode and the session count, hides the popup's content,
 * and saves right after showing a variant so that the next start does not repeat it.
 */
#include "services/NewVersionPopupSystem.h"

#include <string>

#include "look/DarkModeData.h"
#include "persistence/GameState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "screens/NewVersionPopupView.h"
#include "services/AnalyticsManager.h"

namespace Crosswords {
namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void NewVersionPopupSystem::Initialize() {
    if (GameState == nullptr || View == nullptr) return;
    const bool deviceDark = DarkModeData != nullptr && DarkModeData->IsDeviceDarkModeOn;
    // Without the manager the count is 0, which rules out the options variant.
    const int sessions = AnalyticsManager != nullptr ? AnalyticsManager->SessionsAmount : 0;
    Engine::Log::Info(std::string("NewVersionPopup: Initialization, WasNewVersionDarkModeShown: ") +
                      Bool(GameState->WasNewVersionDarkModeShown) + ", IsDeviceDarkModeOn: " + Bool(deviceDark) +
                      ", WasNewVersionPopupShown: " + Bool(GameState->WasNewVersionPopupShown) +
                      ", SessionsAmount: " + std::to_string(sessions));
    if (View->Content != nullptr) View->Content->SetActive(false);
    // WasNewVersionPopupShown is not asked here, so a player who has seen the options variant can
    // still get this one at a later start. The reverse cannot happen, because this branch sets
    // both flags.
    if (!GameState->WasNewVersionDarkModeShown && deviceDark) {
        Engine::Log::Info("NewVersionPopup: Show Dark Mode state.");
        View->ShowDarkModeState();
        GameState->WasNewVersionDarkModeShown = true;
        GameState->WasNewVersionPopupShown = true;
        GameState->Save();
    } else if (!GameState->WasNewVersionPopupShown && sessions > 0) {
        Engine::Log::Info("NewVersionPopup: Show Options State");
        View->ShowOptionsState();
        GameState->WasNewVersionPopupShown = true;
        GameState->Save();
    }
}

}  // namespace Crosswords
