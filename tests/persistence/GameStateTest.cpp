/*
 * Checks how the game state loads its settings and per-language puzzle numbers from the preference
 * store, repairs them and writes them back. The fixture swaps in an empty in-memory store, drops
 * the singleton and collects warnings. A test first puts raw entries into the store, then calls
 * Started, which makes the singleton load and injects the language record; Restarted repeats that
 * on the same store to show what survived. The order matters, because entries written after the
 * first access are not seen until a restart.
 */
#include "persistence/GameState.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/Injector.h"
#include "platform/core/Log.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using Assets::Scripts::Difficulty;
using Assets::Scripts::GameState;
using Assets::Scripts::NumberProgress;
using Crosswords::LanguageEnum;

// A fresh store and a fresh game state for each test; the language record is
// injected the way the composition root does it.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<Engine::InMemoryPreferenceStore>();
        // The raw pointer is taken before ownership goes to PlayerPrefs, so that tests can still
        // inspect the installed store.
        _store = store.get();
        _previous = Engine::PlayerPrefs::Install(std::move(store));
        // An instance left by an earlier test would keep its loaded values, so it is dropped and
        // the next access reads the new store.
        GameState::ResetInstanceForTests();
        Engine::Log::SetEchoToStderr(false);
        _handler = Engine::Log::AddHandler([this](const Engine::LogMessage& m) {
            if (m.Type != Engine::LogType::Info) _warnings.push_back(m.Text);
        });
    }
    // The handler captures this fixture and must be gone before the fixture is destroyed. The
    // instance is reset as well, since it was injected with a record that lives in the fixture.
    void TearDown() override {
        Engine::Log::RemoveHandler(_handler);
        Engine::Log::SetEchoToStderr(true);
        GameState::ResetInstanceForTests();
        Engine::PlayerPrefs::Install(std::move(_previous));
    }

    // The injector binds the address of the fixture's record, so a later change to
    // _language.Language reaches the game state without another injection. The returned reference
    // is good until the next reset.
    GameState& Started(LanguageEnum language) {
        _language.Language = language;
        auto& state = GameState::Instance();
        _injector = std::make_unique<Injection::Injector>();
        _injector->Bind<Crosswords::LanguageData>(&_language);
        _injector->InjectTo(&state);
        return state;
    }

    // A restart: the next access loads the game state from the store again.
    GameState& Restarted(LanguageEnum language) {
        // References from an earlier Started call must not be used after this.
        GameState::ResetInstanceForTests();
        return Started(language);
    }

    Engine::InMemoryPreferenceStore* _store = nullptr;
    std::unique_ptr<Engine::IPreferenceStore> _previous;
    Crosswords::LanguageData _language;
    std::unique_ptr<Injection::Injector> _injector;
    Engine::Log::HandlerId _handler = 0;
    std::vector<std::string> _warnings;
};

TEST_F(GameStateTest, FirstStartHasTheDefaultsAndWritesNothing) {
    auto& state = Started(LanguageEnum::English);
    EXPECT_TRUE(state.IsSkipCompletedFields);
    EXPECT_FALSE(state.IsDisableDarkMode);
    EXPECT_EQ(state.ClueStyleOptionNumber, 2);
    EXPECT_EQ(state.FontStyleOptionNumber, 2);
    EXPECT_EQ(state.SoundsVolume, 1.0f);
    EXPECT_EQ(state.ZoomLevel, 0.0f);
    EXPECT_FALSE(state.WasNewVersionPopupShown);
    EXPECT_FALSE(state.WasNewVersionDarkModeShown);
    EXPECT_EQ(state.StarsSelected, 0);
    EXPECT_FALSE(state.WasLanguageChanged);
    EXPECT_EQ(state.SelectedLanguage, LanguageEnum::English);
    EXPECT_EQ(state.Difficulty, Difficulty::Easy);
    for (auto language : {LanguageEnum::English, LanguageEnum::German}) {
        // Switching the record alone selects the other progress, with no restart in between.
        _language.Language = language;
        for (auto difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Difficult})
            EXPECT_EQ(state.GetCrosswordNumber(difficulty), 1);
        EXPECT_EQ(state.NumberProgress().Id, Engine::EnumToString(language));
    }
    // Defaults stay in memory: neither loading nor reading numbers creates an entry.
    EXPECT_EQ(_store->Size(), 0u);
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(GameStateTest, StoredValuesAreLoadedAndDamagedOnesKeepTheirDefaults) {
    // Keys are built from the type, the id and the member, with __single as the id of a record
    // that has none. Booleans are stored as prefixed text, enums by name.
    _store->SetString("__entity.GameState.__single.IsSkipCompletedFields", "__bool.False");
    _store->SetString("__entity.GameState.__single.SelectedLanguage", "German");
    _store->SetFloat("__entity.GameState.__single.SoundsVolume", 0.25f);
    _store->SetInt("__entity.GameState.__single.ClueStyleOptionNumber", 3);
    _store->SetString("__entity.GameState.__single.WasLanguageChanged", "maybe");  // damaged
    _store->SetString("__entity.GameState.__single.FontStyleOptionNumber", "3");   // wrong entry type
    _store->SetInt("__entity.NumberProgress.German.NormalNumber", 12);
    auto& state = Started(LanguageEnum::German);
    EXPECT_FALSE(state.IsSkipCompletedFields);
    EXPECT_EQ(state.SelectedLanguage, LanguageEnum::German);
    EXPECT_EQ(state.SoundsVolume, 0.25f);
    EXPECT_EQ(state.ClueStyleOptionNumber, 3);
    EXPECT_FALSE(state.WasLanguageChanged);
    EXPECT_EQ(state.FontStyleOptionNumber, 2);
    EXPECT_EQ(state.GetCrosswordNumber(Difficulty::Normal), 12);
    EXPECT_EQ(state.GetCrosswordNumber(Difficulty::Easy), 1);
    // One warning for each of the two bad entries; the missing ones are silent.
    EXPECT_EQ(_warnings.size(), 2u);

    // An unknown name falls back to the default language. The two bad entries are still in the
    // store and warn again on the restart, so the total goes from 2 to 2 + 3 = 5.
    _store->SetString("__entity.GameState.__single.SelectedLanguage", "Klingon");
    EXPECT_EQ(Restarted(LanguageEnum::German).SelectedLanguage, LanguageEnum::English);
    EXPECT_EQ(_warnings.size(), 5u);
}

// Stored numbers the game cannot use are repaired at load with a warning: a
// style outside 1-3 becomes 2, a puzzle number below 1 becomes 1. A number past
// the pool is kept: it means every puzzle of that difficulty is solved.
TEST_F(GameStateTest, UnusableStoredNumbersAreRepairedAtLoad) {
    struct Case {
        const char* key;
        int stored;
        int loaded;
        bool warned;
    };
    // The smallest int is written as a subtraction because its positive part alone would not fit
    // an int literal. The limits 0 and 4 lie just outside the valid styles, and 161 shows that a
    // large puzzle number passes without a warning.
    const std::vector<Case> cases = {
        {"__entity.GameState.__single.ClueStyleOptionNumber", 0, 2, true},
        {"__entity.GameState.__single.ClueStyleOptionNumber", 4, 2, true},
        {"__entity.GameState.__single.FontStyleOptionNumber", -7, 2, true},
        {"__entity.GameState.__single.FontStyleOptionNumber", 3, 3, false},
        {"__entity.NumberProgress.English.EasyNumber", 0, 1, true},
        {"__entity.NumberProgress.English.NormalNumber", -2147483647 - 1, 1, true},
        {"__entity.NumberProgress.English.DifficultNumber", 161, 161, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        _store->SetInt(c.key, c.stored);
        // The warnings are cleared before the restart so that the count below belongs to this
        // entry alone.
        _warnings.clear();
        auto& state = Restarted(LanguageEnum::English);
        // The part after the last dot names the member to read back, for example EasyNumber; the
        // final branch serves DifficultNumber.
        const std::string member = std::string(c.key).substr(std::string(c.key).rfind('.') + 1);
        const int loaded = member == "ClueStyleOptionNumber"   ? state.ClueStyleOptionNumber
                           : member == "FontStyleOptionNumber" ? state.FontStyleOptionNumber
                           : member == "EasyNumber"            ? state.GetCrosswordNumber(Difficulty::Easy)
                           : member == "NormalNumber"          ? state.GetCrosswordNumber(Difficulty::Normal)
                                                               : state.GetCrosswordNumber(Difficulty::Difficult);
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(_warnings.size(), c.warned ? 1u : 0u);
        // Removing the entry keeps a bad value from warning again in the next case.
        _store->DeleteKey(c.key);
    }
}

TEST_F(GameStateTest, NextCrosswordChangesOnlyTheCurrentLanguageAndDifficulty) {
    _store->SetInt("__entity.NumberProgress.German.EasyNumber", 4);
    _store->SetInt("__entity.NumberProgress.English.EasyNumber", 7);
    auto& state = Started(LanguageEnum::German);
    state.Difficulty = Difficulty::Easy;
    EXPECT_EQ(state.CrosswordNumber(), 4);
    // Flushes are compared with the count before the call, so only those of this step matter.
    const int flushes = _store->FlushCount();
    state.GoToNextCrossword();
    EXPECT_EQ(_store->FlushCount(), flushes + 1);
    EXPECT_EQ(_store->GetInt("__entity.NumberProgress.German.EasyNumber"), 5);
    // The whole German record is written, so the untouched Normal number appears with its default
    // 1. The English record is not written at all: 7 stays and its Normal entry is still absent.
    EXPECT_EQ(_store->GetInt("__entity.NumberProgress.German.NormalNumber"), 1);
    EXPECT_EQ(_store->GetInt("__entity.NumberProgress.English.EasyNumber"), 7);
    EXPECT_FALSE(_store->HasKey("__entity.NumberProgress.English.NormalNumber"));
    EXPECT_EQ(state.CrosswordNumber(), 5);

    // The same instance now answers from the English record, and the restart below proves that the
    // German step from 4 to 5 was stored.
    _language.Language = LanguageEnum::English;
    EXPECT_EQ(state.CrosswordNumber(), 7);
    EXPECT_EQ(Restarted(LanguageEnum::German).CrosswordNumber(), 5);
}

TEST_F(GameStateTest, SaveWritesTheSettingsAndOnlyTheCurrentProgress) {
    auto& state = Started(LanguageEnum::English);
    state.IsSkipCompletedFields = false;
    state.SelectedLanguage = LanguageEnum::German;
    state.Difficulty = Difficulty::Difficult;
    state.Save();
    // One flush for the settings and one for the progress record.
    EXPECT_EQ(_store->FlushCount(), 2);
    EXPECT_EQ(_store->GetString("__entity.GameState.__single.IsSkipCompletedFields"), "__bool.False");
    EXPECT_EQ(_store->GetString("__entity.GameState.__single.SelectedLanguage"), "German");
    EXPECT_EQ(_store->GetInt("__entity.GameState.__single.ClueStyleOptionNumber"), 2);
    EXPECT_TRUE(_store->HasKey("__entity.NumberProgress.English.EasyNumber"));
    EXPECT_FALSE(_store->HasKey("__entity.NumberProgress.German.EasyNumber"));
    // The exact total of 14 would reveal a setting that is added or dropped, as well as a stray
    // record for the other language.
    EXPECT_EQ(_store->Size(), 11u + 3u);  // eleven settings, three numbers; never the difficulty

    _language.Language = LanguageEnum::German;
    state.Save();
    EXPECT_TRUE(_store->HasKey("__entity.NumberProgress.German.EasyNumber"));

    auto& restarted = Restarted(LanguageEnum::German);
    // The difficulty was set to Difficult before saving, but since it is not stored a restart
    // begins at Easy.
    EXPECT_EQ(restarted.Difficulty, Difficulty::Easy);
    EXPECT_FALSE(restarted.IsSkipCompletedFields);
    EXPECT_EQ(restarted.SelectedLanguage, LanguageEnum::German);
}

// Instance is used directly here, so nothing has been injected. Both reads fall back to English,
// with a single warning between them.
TEST_F(GameStateTest, WithoutTheLanguageRecordTheEnglishProgressServes) {
    auto& state = GameState::Instance();
    EXPECT_EQ(state.NumberProgress().Id, "English");
    EXPECT_EQ(state.CrosswordNumber(), 1);
    EXPECT_EQ(_warnings.size(), 1u);
}

// A progress record works without store or fixture. Each number starts at 1 and counts alone, so
// two increases bring Difficult to 3.
TEST(NumberProgressTest, NumbersPerDifficultyAndTheirErrors) {
    NumberProgress progress;
    progress.Id = "German";
    progress.IncreaseNumber(Difficulty::Normal);
    progress.IncreaseNumber(Difficulty::Difficult);
    progress.IncreaseNumber(Difficulty::Difficult);
    EXPECT_EQ(progress.GetNumber(Difficulty::Easy), 1);
    EXPECT_EQ(progress.GetNumber(Difficulty::Normal), 2);
    EXPECT_EQ(progress.GetNumber(Difficulty::Difficult), 3);
    EXPECT_EQ(progress.ToString(), "Id: German, Easy: 1, Normal: 2, Difficult: 3");

    const auto unknown = static_cast<Difficulty>(7);
    // The plus turns each lambda into a plain function pointer, giving both the same type so that
    // they fit in one braced list.
    for (auto action : {+[](NumberProgress& p, Difficulty d) { p.GetNumber(d); },
                        +[](NumberProgress& p, Difficulty d) { p.IncreaseNumber(d); }}) {
        try {
            action(progress, unknown);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Not supported difficulty: 7");
        }
    }
    // The rejected increase must leave the three numbers as they were.
    EXPECT_EQ(progress.ToString(), "Id: German, Easy: 1, Normal: 2, Difficult: 3");
}

}  // namespace
