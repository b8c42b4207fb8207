#include "catalogue/GameplaySystem.h"

#include "catalogue/CrosswordProgressManager.h"
#include "frame/MetagameEvents.h"
#include "platform/core/Log.h"

namespace Crosswords {

bool GameplaySystem::IsRunning() const { return _crosswordData != nullptr && _crosswordData->Crossword() != nullptr; }

bool GameplaySystem::IsWired() const {
    if (_crosswordData && _crosswordField && _crosswordsManager && _gameState) return true;
    Engine::Log::Warning(std::string("GameplaySystem. Not injected:") + (_crosswordData ? "" : " CrosswordData") +
                         (_crosswordField ? "" : " CrosswordField") + (_crosswordsManager ? "" : " CrosswordsManager") +
                         (_gameState ? "" : " GameState") + ".");
    return false;
}

void GameplaySystem::InitializeCrossword() {
    if (!IsWired()) return;
    if (IsRunning()) {
        // The field's views still show the open crossword: close it before its cells go.
        Engine::Log::Info("GameplaySystem. A crossword is open; it is closed first.");
        CloseCrossword();
    }
    auto crossword = _crosswordsManager->GetCrossword();
    // A puzzle solved before the game closed, between the solve and the move on, is not opened
    // again as a finished grid: the game moves on as the solved flow would have (no skip).
    while (crossword && Assets::Scripts::Managers::CrosswordProgressManager::GetSolvedPercentage(*crossword) == 100) {
        Engine::Log::Info("GameplaySystem. Crossword " + crossword->Id + " was solved before; the next one opens.");
        _gameState->GoToNextCrossword();
        crossword = _crosswordsManager->IsAllSolved(_gameState->Difficulty) ? nullptr : _crosswordsManager->GetCrossword();
    }
    if (!crossword) {
        Engine::Log::Info("GameplaySystem. No crossword to open.");
        return;
    }
    _crosswordData->SetCrossword(crossword);
    _crosswordField->Initialize();
    MetagameEvents::CrosswordStarted.Publish(crossword.get());
}

void GameplaySystem::CloseCrossword() {
    if (!IsWired()) return;
    _crosswordField->Reset();
    _crosswordData->SetCrossword(nullptr);
    MetagameEvents::CrosswordClosed.Publish();
}

bool GameplaySystem::GoToNextCrossword() {
    if (!IsWired()) return true;
    CloseCrossword();
    _gameState->GoToNextCrossword();
    if (_crosswordsManager->IsAllSolved(_gameState->Difficulty)) return true;
    InitializeCrossword();
    return !IsRunning();
}

}  // namespace Crosswords
