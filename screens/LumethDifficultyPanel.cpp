/*
 * Fills the difficulty panel from the numbers that Read takes from the manager and the game state,
 * picking one background by the digits of the puzzles left and skipping parts that are null.
 */
#include "screens/LumethDifficultyPanel.h"

#include <algorithm>
#include <string>

#include "localization/Loc.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRemap.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"

namespace Assets::Scripts::Views::Lumeth {

void DifficultyPanel::Bind(const Managers::CrosswordsManager& crosswordsManager, GameState& gameState) {
    const Numbers n = Read(crosswordsManager, gameState);
    const int left = std::max(0, n.Left());
    if (NumberText != nullptr) NumberText->SetText(std::to_string(left));
    // This is the index into NumberBGs: 7 left gives 0, 42 gives 1 and 128 gives 2. Numbers of
    // four or more digits share the last background.
    const int digits = left < 10 ? 0 : left < 100 ? 1 : 2;
    for (int i = 0; i < 3; ++i)
        if (NumberBGs[static_cast<std::size_t>(i)] != nullptr) NumberBGs[static_cast<std::size_t>(i)]->SetActive(i == digits);
    // Current is capped at Total, so a Current of 51 with a Total of 50 is shown as 50.
    const std::string first = Engine::Localization::FormatText(
        "choose_level_of", Localization::Loc::ChooseLevelOf(),
        {std::to_string(std::min(n.Current, n.Total)), std::to_string(n.Total)});
    const std::string second =
        n.AllSolved ? Localization::Loc::NoPuzzleForDifficulty()
                    : Engine::Localization::FormatText("choose_level_progress", Localization::Loc::ChooseLevelProgress(),
                                                       {std::to_string(n.Progress)});
    if (Details != nullptr) Details->SetText(first + "\n" + second);
}

void DifficultyPanel::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(NumberText);
    for (auto*& background : NumberBGs) remap(background);
    remap(Details);
}

}  // namespace Assets::Scripts::Views::Lumeth
