/*
 * Builds the header text from the saved state each time a crossword starts. Refresh gathers
 * difficulty, number and total, and TitleText turns them into a localized string.
 */
#include "screens/GameplayTitle.h"

#include "catalogue/CrosswordsManager.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "persistence/GameState.h"
#include "platform/core/EnumNames.h"
#include "platform/core/ObjectRemap.h"
#include "platform/localization/Localization.h"

#include <stdexcept>
#include <string>

namespace Assets::Scripts::Views {

using ::Crosswords::MetagameEvents;

void GameplayTitle::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(Title);
    remap(CrosswordsManager);
}

// The crossword sent with the event is ignored: the title comes from GameState, whose difficulty
// and number must be up to date before the event goes out.
void GameplayTitle::Awake() {
    ::Crosswords::ComponentSubscribeExtensions::Subscribe(
        *this, MetagameEvents::CrosswordStarted, [this](CrosswordModel::Crossword* const&) { Refresh(); });
}

std::string GameplayTitle::DifficultyTerm(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "difficulty_easy";
        case Difficulty::Normal: return "difficulty_normal";
        case Difficulty::Difficult: return "difficulty_difficult";
    }
    // Reached only by a value that none of the cases covers; it throws instead of showing a wrong
    // name.
    throw std::invalid_argument("Not supported difficulty: " + std::to_string(static_cast<int>(difficulty)));
}

std::string GameplayTitle::TitleText(Difficulty difficulty, std::int32_t number, std::int32_t total) {
    const std::string name = Engine::Localization::Translate(DifficultyTerm(difficulty));
    // A total of zero or less selects the text without a count. With number 12 and total 160, the
    // other text receives the translated name, "12" and "160".
    if (total <= 0) return Engine::Localization::Format("gameplay_title_no_total", {name, std::to_string(number)});
    return Engine::Localization::Format("gameplay_title", {name, std::to_string(number), std::to_string(total)});
}

void GameplayTitle::Refresh() {
    if (Title == nullptr) return;
    GameState& state = GameState::Instance();
    const Difficulty difficulty = state.Difficulty;
    // A missing manager counts as a total of 0, which leads to the title without a count.
    const std::int32_t total = CrosswordsManager != nullptr ? CrosswordsManager->GetTotalCrosswords(difficulty) : 0;
    Title->SetText(TitleText(difficulty, state.GetCrosswordNumber(difficulty), total));
}

}  // namespace Assets::Scripts::Views
