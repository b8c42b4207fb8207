#pragma once
// The player's settings, a few one-time flags, the difficulty being played and,
// per puzzle language, the number of the current crossword of each difficulty.
// One process-wide object, created and loaded from the preference store on
// first access; whoever changes a value saves it.

#include <cstdint>
#include <string_view>

#include "model/Difficulty.h"
#include "model/LanguageData.h"
#include "model/LanguageEnum.h"
#include "persistence/NumberProgress.h"

namespace Assets::Scripts {

class GameState {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.GameState";

    template <class Members>
    static void DescribePrefs(Members& m) {
        m.Property("IsSkipCompletedFields", &GameState::IsSkipCompletedFields);
        m.Property("IsDisableDarkMode", &GameState::IsDisableDarkMode);
        m.Property("SoundsVolume", &GameState::SoundsVolume);
        m.Property("ClueStyleOptionNumber", &GameState::ClueStyleOptionNumber);
        m.Property("FontStyleOptionNumber", &GameState::FontStyleOptionNumber);
        m.Property("ZoomLevel", &GameState::ZoomLevel);
        m.Property("WasNewVersionPopupShown", &GameState::WasNewVersionPopupShown);
        m.Property("WasNewVersionDarkModeShown", &GameState::WasNewVersionDarkModeShown);
        m.Property("StarsSelected", &GameState::StarsSelected);
        m.Property("WasLanguageChanged", &GameState::WasLanguageChanged);
        m.Property("SelectedLanguage", &GameState::SelectedLanguage);
    }

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&GameState::_languageData);
    }

    // The single game state; the first access creates it and loads it.
    static GameState& Instance();
    // Drops the single game state, so that the next access loads it afresh
    // from the store installed then. For tests only.
    static void ResetInstanceForTests();
    // The composition root calls this when the language record it injected goes
    // away with it: the game state stops reading it (and reads English until the
    // next record is injected). Creates no game state.
    static void ForgetLanguageData(const Crosswords::LanguageData* data);

    bool IsSkipCompletedFields = true;
    bool IsDisableDarkMode = false;
    float SoundsVolume = 1.0f;
    std::int32_t ClueStyleOptionNumber = 2;
    std::int32_t FontStyleOptionNumber = 2;
    float ZoomLevel = 0.0f;
    bool WasNewVersionPopupShown = false;
    bool WasNewVersionDarkModeShown = false;
    std::int32_t StarsSelected = 0;
    bool WasLanguageChanged = false;
    Crosswords::LanguageEnum SelectedLanguage = Crosswords::LanguageEnum::English;
    // Not stored: Easy after every start until a difficulty is chosen.
    ::Assets::Scripts::Difficulty Difficulty = ::Assets::Scripts::Difficulty::Easy;

    // Saves the game state, then the current progress (a flush each).
    void Save();

    std::int32_t GetCrosswordNumber(::Assets::Scripts::Difficulty difficulty);
    std::int32_t CrosswordNumber();
    // The progress of the current puzzle language (German when the language
    // record says German, English otherwise); callers may change and save it.
    ::Assets::Scripts::NumberProgress& NumberProgress();
    // One more for the current difficulty in the current progress, then saves that progress.
    void GoToNextCrossword();

private:
    void Load();
    void RepairLoadedValues();

    Crosswords::LanguageData* _languageData = nullptr;
    ::Assets::Scripts::NumberProgress _englishProgress;
    ::Assets::Scripts::NumberProgress _germanProgress;
    bool _reportedMissingLanguage = false;
};

}  // namespace Assets::Scripts
