/*
 * Keeps one lazily created game state and moves its values between memory and the preference
 * store. The first access builds the object, lays stored settings over defaults, loads a progress
 * record per language and replaces unusable numbers. Later requests for a crossword number go
 * through the injected language record, which decides which progress object is read, raised or
 * saved. Without that record the English progress stands in.
 */
#include "persistence/GameState.h"

#include <memory>
#include <string>

#include "persistence/mapper/PlayerPrefsMapper.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace Assets::Scripts {
namespace {

using Plugins::EntityToPlayerPrefs::PlayerPrefsMapper;

// The static lives inside the function, so it is ready at the first call whatever the order of
// static initialization.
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
    // The pointers are compared so that a record going away late cannot detach a newer one already
    // injected. Clearing the flag lets the missing-language warning appear once more.
    if (instance && data != nullptr && instance->_languageData == data) {
        instance->_languageData = nullptr;
        instance->_reportedMissingLanguage = false;
    }
}

void GameState::Load() {
    // Defaults go in first because a stored entry that cannot be read leaves its member as it is.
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
    // Must come last: it checks the settings and both progress records loaded above.
    RepairLoadedValues();
}

void GameState::RepairLoadedValues() {
    // Stored values the game cannot use are taken back to their defaults here,
    // once, as unparsable ones are: the store is left as it is until the next save.
    auto style = [](std::int32_t& value, const char* name) {
        // A stored 0 or 4 becomes 2, while 1 and 3 stay.
        if (value >= 1 && value <= 3) return;
        Engine::Log::Warning(std::string("GameState. Stored ") + name + " " + std::to_string(value) +
                             " is not 1, 2 or 3; using 2.");
        value = 2;
    };
    style(ClueStyleOptionNumber, "ClueStyleOptionNumber");
    style(FontStyleOptionNumber, "FontStyleOptionNumber");
    for (::Assets::Scripts::NumberProgress* progress : {&_englishProgress, &_germanProgress})
        for (::Assets::Scripts::Difficulty difficulty : {::Assets::Scripts::Difficulty::Easy,
                                                         ::Assets::Scripts::Difficulty::Normal,
                                                         ::Assets::Scripts::Difficulty::Difficult}) {
            const std::int32_t number = progress->GetNumber(difficulty);
            // Crossword numbers start at 1: a stored 0 becomes 1, a stored 7 stays.
            if (number >= 1) continue;
            Engine::Log::Warning("GameState. Stored " + Engine::EnumToString(difficulty) + " number " +
                                 std::to_string(number) + " of " + progress->Id + " is below 1; using 1.");
            progress->SetNumber(difficulty, 1);
        }
}

void GameState::Save() {
    PlayerPrefsMapper::Save(*this);
    // Writes the current language's progress only; the other record is not saved here.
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
    // One reference serves both calls, so the record raised is also the one saved. The settings
    // are not written.
    auto& progress = NumberProgress();
    progress.IncreaseNumber(Difficulty);
    progress.Save();
}

}  // namespace Assets::Scripts
