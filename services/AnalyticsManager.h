#pragma once
// Reports the player's use of the game to the analytics service: the start of
// each session (with the clue settings in a game that has them), retention
// milestones from stored counters, button presses, solved and skipped
// crosswords, taps on other apps ("TapRef_" and the app id), the current
// screen, and two user properties that mirror settings.
//
// The counters are stored through the preference mapper under
// "__entity.AnalyticsManager.__single.<member>". A session counts once it has
// lasted 60 seconds of running time; play time grows by a minute every 60
// seconds. Both timers run on this component, by the frame clock, and stand
// still while the game is in the background.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/ManagerBase.h"
#include "model/Difficulty.h"
#include "persistence/mapper/DateTime.h"
#include "platform/core/Cloneable.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Assets::Scripts::Managers {
class CrosswordsManager;
}  // namespace Assets::Scripts::Managers

namespace Assets::Scripts::Views {
class ViewBase;
}  // namespace Assets::Scripts::Views

namespace Crosswords {

class DarkModeData;
class OnlineStatusData;

class AnalyticsManager final : public Engine::Cloneable<AnalyticsManager, Assets::Scripts::Managers::ManagerBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Managers.AnalyticsManager";
    static constexpr std::size_t MaxEventNameLength = 40;
    static constexpr float SessionSeconds = 60.0f;

    template <class Members>
    static void DescribePrefs(Members& m) {
        m.Property("IsFirstLaunch", &AnalyticsManager::IsFirstLaunch);
        m.Property("SessionsAmount", &AnalyticsManager::SessionsAmount);
        m.Property("FirstLaunchDate", &AnalyticsManager::FirstLaunchDate);
        m.Property("PlayTimeInMinutes", &AnalyticsManager::PlayTimeInMinutes);
        m.Property("WasSecondDayRetention", &AnalyticsManager::WasSecondDayRetention);
        m.Property("Was4QuickSessions", &AnalyticsManager::Was4QuickSessions);
        m.Property("Was1HourPlayTimeIn48Hours", &AnalyticsManager::Was1HourPlayTimeIn48Hours);
    }

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&AnalyticsManager::_onlineStatusData);
        m.Field(&AnalyticsManager::_darkModeData);
    }

    // Stored counters.
    bool IsFirstLaunch = true;
    std::int32_t SessionsAmount = 0;
    Engine::DateTime FirstLaunchDate;
    std::int32_t PlayTimeInMinutes = 0;
    bool WasSecondDayRetention = false;
    bool Was4QuickSessions = false;
    bool Was1HourPlayTimeIn48Hours = false;

    // Editor values.
    Assets::Scripts::Managers::CrosswordsManager* CrosswordsManager = nullptr;
    Engine::Button* PlayButton = nullptr;
    Engine::Button* OptionsButton = nullptr;
    Engine::Button* SelectEasyButton = nullptr;
    Engine::Button* SelectNormaButton = nullptr;
    Engine::Button* SelectDifficultButton = nullptr;
    std::vector<Engine::Button*> SolveLetterButton;
    std::vector<Engine::Button*> SolveWordButton;
    std::vector<Engine::Button*> MarkErrorButton;
    std::vector<Engine::Button*> NextCrosswordButton;
    // The current UTC time (tests set their own).
    std::function<Engine::DateTime()> UtcNow = &Engine::DateTime::UtcNow;

    // Session start, first-launch date, second-day milestone, button handlers, timers.
    void Initialize();

    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, std::string_view parameterName, std::int32_t value);
    void LogEvent(std::string_view eventName, std::string_view parameterName, float value);
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetCurrentScreen(const Assets::Scripts::Views::ViewBase& view);

    void LogCrosswordSolved();
    void LogCrosswordSkipped(Assets::Scripts::Difficulty difficulty, std::int32_t number);
    void IncreaseSessionsAmount();
    void IncreasePlayTimeInMinutes();
    void UpdateSkipFieldsUserProperty();
    void UpdateSoundsVolumeUserProperty();

    // The name for `difficulty` among three ("Easy", "Medium" and "Hard" names);
    // throws std::invalid_argument "Not supported difficulty: " for another value.
    static std::string_view ByDifficulty(Assets::Scripts::Difficulty difficulty, std::string_view easy,
                                         std::string_view normal, std::string_view difficult);
    // The clue-settings event of the session start; empty when none is sent.
    std::string ClueSettingsEventName() const;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Save() const;
    void AttachClick(Engine::Button* button, std::string name);
    void AttachHintClicks(std::vector<Engine::Button*>& buttons, std::string_view easy, std::string_view normal,
                          std::string_view difficult);
    void OnNextCrosswordClick();
    void SendEvent(std::string_view eventName, std::string parameterName, std::optional<std::variant<long long, double>> value);

    OnlineStatusData* _onlineStatusData = nullptr;
    DarkModeData* _darkModeData = nullptr;
};

}  // namespace Crosswords
