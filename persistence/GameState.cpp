#include "persistence/GameState.h"

#include <memory>

#include "persistence/mapper/PlayerPrefsMapper.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace Assets::Scripts {
namespace {

using Plugins::EntityToPlayerPrefs::PlayerPrefsMapper;

std::unique_ptr<GameState>& Single() {
    static std::unique_ptr<GameState> instance;
    return instance;
}

}  // namespace

GameState& GameState::Instance() {
    auto& instance = Single();
    if (!instance) {
        instance = std::make_unique<GameState>();
        instance->Load();
    }
    return *instance;
}

void GameState::ResetInstanceForTests() { Single().reset(); }

void GameState::ForgetLanguageData(const Crosswords::LanguageData* data) {
    auto& instance = Single();
    if (instance && data != nullptr && instance->_languageData == data) {
        instance->_languageData = nullptr;
        instance->_reportedMissingLanguage = false;
    }
}

void GameState::Load() {
    IsSkipCompletedFields = true;
    IsDisableDarkMode = false;
    ClueStyleOptionNumber = 2;
    FontStyleOptionNumber = 2;
    SoundsVolume = 1.0f;
    PlayerPrefsMapper::Load(*this);
    _englishProgress =
        PlayerPrefsMapper::Load<::Assets::Scripts::NumberProgress>(Engine::EnumToString(Crosswords::LanguageEnum::English));
    _germanProgress =
        PlayerPrefsMapper::Load<::Assets::Scripts::NumberProgress>(Engine::EnumToString(Crosswords::LanguageEnum::German));
}

void GameState::Save() {
    PlayerPrefsMapper::Save(*this);
    NumberProgress().Save();
}

::Assets::Scripts::NumberProgress& GameState::NumberProgress() {
    if (!_languageData) {
        // Used before the composition root committed its bindings: a wiring fault, not a reason to stop.
        if (!_reportedMissingLanguage)
            Engine::Log::Warning("GameState. LanguageData is not injected; the English progress is used.");
        _reportedMissingLanguage = true;
        return _englishProgress;
    }
    return _languageData->Language == Crosswords::LanguageEnum::German ? _germanProgress : _englishProgress;
}

std::int32_t GameState::GetCrosswordNumber(::Assets::Scripts::Difficulty difficulty) {
    return NumberProgress().GetNumber(difficulty);
}

std::int32_t GameState::CrosswordNumber() { return GetCrosswordNumber(Difficulty); }

void GameState::GoToNextCrossword() {
    auto& progress = NumberProgress();
    progress.IncreaseNumber(Difficulty);
    progress.Save();
}

}  // namespace Assets::Scripts
