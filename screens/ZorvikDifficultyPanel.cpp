/*
 * Fills the panel's texts from the numbers Read derives from the catalogue and the game state, and
 * shows one of two states. Parts that are null are skipped.
 */
#include "screens/ZorvikDifficultyPanel.h"

#include <algorithm>
#include <string>

#include "localization/Loc.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRemap.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"

namespace Assets::Scripts::Views::Zorvik {

void DifficultyPanel::Bind(const Managers::CrosswordsManager& crosswordsManager, GameState& gameState) {
    const Numbers n = Read(crosswordsManager, gameState);
    // A negative count is shown as 0.
    if (NumberText != nullptr) NumberText->SetText(std::to_string(std::max(0, n.Left())));
    if (HasPuzzlesState != nullptr) HasPuzzlesState->SetActive(!n.AllSolved);
    if (NoMorePuzzlesState != nullptr) NoMorePuzzlesState->SetActive(n.AllSolved);
    // With every puzzle solved, the progress and percentage texts keep their last values.
    if (n.AllSolved) return;
    // The current number is capped at the total, so 51 of 50 reads as 50 of 50.
    if (Progress != nullptr)
        Progress->SetText(Engine::Localization::FormatText(
            "choose_level_of", Localization::Loc::ChooseLevelOf(),
            {std::to_string(std::min(n.Current, n.Total)), std::to_string(n.Total)}));
    if (Percentage != nullptr) Percentage->SetText(std::to_string(n.Progress) + "%");
}

void DifficultyPanel::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(NumberText);
    remap(Progress);
    remap(Percentage);
    remap(HasPuzzlesState);
    remap(NoMorePuzzlesState);
}

}  // namespace Assets::Scripts::Views::Zorvik
