/*
 * Compares the crossword's progress before and after each state change and shows the popup when a
 * multiple of ten has been reached or passed. CrosswordStarted sets the baseline in
 * Data->PreviousPercentage; CrosswordStateChanged compares against it and then moves it. Data and
 * the progress manager must be set before Initialize, which subscribes only when both exist,
 * because the handlers use them unchecked.
 */
#include "screens/ProgressPopupSystem.h"

#include <string>

#include "catalogue/CrosswordProgressManager.h"
#include "frame/MetagameEvents.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "screens/ProgressPopupData.h"

namespace Assets::Scripts::Views {

void ProgressPopupSystem::Initialize() {
    if (Data == nullptr || CrosswordProgressManager == nullptr) {
        Engine::Log::Warning("ProgressPopupSystem. The data or the progress manager is not injected.");
        return;
    }
    // The subscriptions stay for the run; they fall silent once this system is gone.
    std::weak_ptr<const bool> alive = _alive;
    ::Crosswords::MetagameEvents::CrosswordStarted.Subscribe([this, alive](CrosswordModel::Crossword* const& crossword) {
        if (!alive.expired()) OnCrosswordStarted(crossword);
    });
    ::Crosswords::MetagameEvents::CrosswordStateChanged.Subscribe([this, alive] {
        if (!alive.expired()) OnCrosswordStateChanged();
    });
}

void ProgressPopupSystem::HideAll() {
    if (Data != nullptr && Data->ProgressPopup != nullptr) Data->ProgressPopup->SetActive(false);
}

void ProgressPopupSystem::ShowPercentageSolved(std::int32_t roundedPercentage) {
    if (Data == nullptr || Data->ProgressPopup == nullptr) return;
    Data->ProgressPopup->SetActive(true);
    if (Data->PercentageSolvedValue != nullptr) Data->PercentageSolvedValue->SetText(std::to_string(roundedPercentage) + "%");
    CrosswordProgressManager->RunFadeOutAnimation(Data->ProgressPopup, FadeOutDuration);
}

// Starts from the progress the crossword already has, so a resumed one is not announced again:
// begun at 34, a change to 36 stays silent.
void ProgressPopupSystem::OnCrosswordStarted(CrosswordModel::Crossword* crossword) {
    Data->PreviousPercentage = crossword != nullptr ? CrosswordProgressManager->GetProgressPercentage(*crossword) : 0;
}

void ProgressPopupSystem::OnCrosswordStateChanged() {
    const std::int32_t current = CrosswordProgressManager->GetProgressPercentage();
    const std::int32_t solved = CrosswordProgressManager->GetSolvedPercentage();
    // Integer division gives the ten: 19 to 21 compares 1 < 2 and shows 20%, 21 to 29 shows
    // nothing, and a jump from 18 to 43 shows only 40%.
    if (Data->PreviousPercentage / 10 < current / 10) {
        HideAll();
        // Progress picks the ten, but the solved percentage decides on silence: at 100 only the
        // hide above happens.
        if (solved != 100) ShowPercentageSolved(current / 10 * 10);
    }
    // Stored on a fall too, so a ten that was lost and regained is shown again.
    Data->PreviousPercentage = current;
}

}  // namespace Assets::Scripts::Views
