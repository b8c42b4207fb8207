/*
 * Passes the chosen difficulty to the gameplay screen through the shared game state, and refreshes
 * the panels on each show.
 */
#include "screens/DifficultySelectionView.h"

#include "catalogue/CrosswordsManager.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRemap.h"
#include "screens/DifficultyPanelBase.h"

namespace Assets::Scripts::Views {

void DifficultySelectionView::OnSelect(Difficulty difficulty) {
    // Only the button handlers pass this check; a direct call to SelectDifficulty skips it.
    // Without a manager the choice goes through.
    if (CrosswordsManager != nullptr && CrosswordsManager->IsAllSolved(difficulty)) return;
    SelectDifficulty(difficulty);
}

void DifficultySelectionView::SelectDifficulty(Difficulty difficulty) {
    // Set before the switch, because the gameplay screen opens the crossword of the stored
    // difficulty as it is shown.
    GameState().Difficulty = difficulty;
    SwitchTo(GameplayView);
}

void DifficultySelectionView::OnShow() {
    if (CrosswordsManager == nullptr) {
        Engine::Log::Warning("DifficultySelectionView. CrosswordsManager is not set; the panels keep their texts.");
        return;
    }
    for (DifficultyPanelBase* panel : DifficultyPanels)
        if (panel != nullptr) panel->Bind(*CrosswordsManager, GameState());
}

void DifficultySelectionView::RemapReferences(const Engine::ObjectRemap& remap) {
    ViewBase::RemapReferences(remap);
    remap(MenuView);
    remap(GameplayView);
    remap(CrosswordsManager);
    remap(DifficultyPanels);
}

}  // namespace Assets::Scripts::Views
