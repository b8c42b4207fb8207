#include "screens/GameplayTitle.h"

#include "catalogue/CrosswordsManager.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "persistence/GameState.h"
#include "platform/core/EnumNames.h"
#include "platform/core/ObjectRemap.h"

namespace Assets::Scripts::Views {

using ::Crosswords::MetagameEvents;

void GameplayTitle::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(Title);
    remap(CrosswordsManager);
}

void GameplayTitle::Awake() {
    ::Crosswords::ComponentSubscribeExtensions::Subscribe(
        *this, MetagameEvents::CrosswordStarted, [this](CrosswordModel::Crossword* const&) { Refresh(); });
}

std::string GameplayTitle::TitleText(Difficulty difficulty, std::int32_t number, std::int32_t total) {
    std::string text = Engine::EnumToString(difficulty) + " \xC2\xB7 " + std::to_string(number);
    if (total > 0) text += " / " + std::to_string(total);
    return text;
}

void GameplayTitle::Refresh() {
    if (Title == nullptr) return;
    GameState& state = GameState::Instance();
    const Difficulty difficulty = state.Difficulty;
    const std::int32_t total = CrosswordsManager != nullptr ? CrosswordsManager->GetTotalCrosswords(difficulty) : 0;
    Title->SetText(TitleText(difficulty, state.GetCrosswordNumber(difficulty), total));
}

}  // namespace Assets::Scripts::Views
