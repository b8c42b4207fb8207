#pragma once
// The difficulty selection: one panel per difficulty, rebound from the stored
// progress on every show. Choosing a difficulty with puzzles left opens the
// gameplay screen on it; a difficulty whose puzzles are all solved does nothing.

#include <string_view>
#include <vector>

#include "model/Difficulty.h"
#include "platform/core/Cloneable.h"
#include "screens/ViewBase.h"

namespace Assets::Scripts::Managers {
class CrosswordsManager;
}  // namespace Assets::Scripts::Managers

namespace Assets::Scripts::Views {

class DifficultyPanelBase;

class DifficultySelectionView final : public Engine::Cloneable<DifficultySelectionView, ViewBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.DifficultySelectionView";

    ViewBase* MenuView = nullptr;
    ViewBase* GameplayView = nullptr;
    Managers::CrosswordsManager* CrosswordsManager = nullptr;
    std::vector<DifficultyPanelBase*> DifficultyPanels;

    void OnSelectEasy() { OnSelect(Difficulty::Easy); }
    void OnSelectNormal() { OnSelect(Difficulty::Normal); }
    void OnSelectDifficult() { OnSelect(Difficulty::Difficult); }
    // Sets the difficulty to play and shows the gameplay screen.
    void SelectDifficulty(Difficulty difficulty);
    void OnGoBack() { SwitchTo(MenuView); }
    void OnBackKey() override { OnGoBack(); }
    void OnShow() override;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

private:
    void OnSelect(Difficulty difficulty);
};

}  // namespace Assets::Scripts::Views
