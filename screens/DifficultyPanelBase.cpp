/*
 * Collects a difficulty's figures from the catalogue and the saved state for panels to display.
 */
#include "screens/DifficultyPanelBase.h"

#include "catalogue/CrosswordsManager.h"
#include "persistence/GameState.h"

namespace Assets::Scripts::Views {

DifficultyPanelBase::Numbers DifficultyPanelBase::Read(const Managers::CrosswordsManager& crosswordsManager,
                                                       GameState& gameState) const {
    Numbers n;
    n.Total = crosswordsManager.GetTotalCrosswords(Difficulty);
    // With 160 in total and number 12 current, Left() gives 160 - 12 + 1 = 149.
    n.Current = gameState.GetCrosswordNumber(Difficulty);
    n.AllSolved = crosswordsManager.IsAllSolved(Difficulty);
    // Once all are solved, no current puzzle is asked for its percentage.
    n.Progress = n.AllSolved ? 0 : crosswordsManager.GetCurrentCrosswordPercentageProgress(Difficulty);
    return n;
}

}  // namespace Assets::Scripts::Views
