/*
 * Turns game events, button presses, settings changes and stored counters into analytics records.
 * Awake subscribes to the event channels and OnDestroy removes those subscriptions; Initialize
 * reports the session start, loads the counters, checks the second-day milestone, then attaches
 * the button handlers and starts two timers. Events from all these sources end in SendEvent, while
 * user properties and screens build their own records. The milestone checks share FirstLaunchDate
 * and the "Was" flags, so the timers must not start before Initialize has loaded them.
 */
#include "services/AnalyticsManager.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "catalogue/CrosswordsManager.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "frame/Static.h"
#include "look/DarkModeData.h"
#include "persistence/GameState.h"
#include "persistence/mapper/PlayerPrefsMapper.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRemap.h"
#include "platform/ui/Button.h"
#include "screens/ViewBase.h"
#include "services/AnalyticsServices.h"
#include "services/OnlineStatusData.h"

namespace Crosswords {
namespace {

using Assets::Scripts::Difficulty;
using Mapper = Assets::Plugins::EntityToPlayerPrefs::PlayerPrefsMapper;
using Subscriptions = ComponentSubscribeExtensions;

constexpr std::int64_t TicksPerHour = Engine::DateTime::TicksPerSecond * 3600;

// Works in ticks and marks the result as UTC, to be compared with UtcNow.
Engine::DateTime HoursAfter(const Engine::DateTime& start, std::int64_t hours) {
    return Engine::DateTime(start.Ticks() + hours * TicksPerHour, Engine::DateTimeKind::Utc);
}

// Replaces the first "{0}" with the first value, the first "{1}" with the second, and so on; a
// value whose mark is absent is dropped.
std::string Format(std::string text, std::initializer_list<std::string> values) {
    std::size_t index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace

// The handlers capture this, so each channel subscribed here must also be in the list in
// OnDestroy.
void AnalyticsManager::Awake() {
    Subscriptions::Subscribe(*this, MetagameEvents::CrosswordSolved, [this] { LogCrosswordSolved(); });
    Subscriptions::Subscribe(*this, MetagameEvents::CrosswordSkipped,
                             [this](const Difficulty& difficulty, const std::int32_t& number) {
                                 LogCrosswordSkipped(difficulty, number);
                             });
    Subscriptions::Subscribe(*this, MetagameEvents::OtherAppItemOpened,
                             [this](const std::string& appId) { LogEvent("TapRef_" + appId); });
    Subscriptions::Subscribe(*this, MetagameEvents::SettingsIsSkipCompletedFieldsChanged,
                             [this] { UpdateSkipFieldsUserProperty(); });
    Subscriptions::Subscribe(*this, MetagameEvents::SettingsSoundsVolumeChanged,
                             [this] { UpdateSoundsVolumeUserProperty(); });
    Subscriptions::Subscribe(*this, MetagameEvents::ViewShown,
                             [this](Assets::Scripts::Views::ViewBase* const& view) {
                                 if (view != nullptr) SetCurrentScreen(*view);
                             });
}

// Without this, a channel raised after the component is gone would call a handler holding a dead
// pointer.
void AnalyticsManager::OnDestroy() {
    for (GameEventBase* channel : std::initializer_list<GameEventBase*>{
             &MetagameEvents::CrosswordSolved, &MetagameEvents::CrosswordSkipped, &MetagameEvents::OtherAppItemOpened,
             &MetagameEvents::SettingsIsSkipCompletedFieldsChanged, &MetagameEvents::SettingsSoundsVolumeChanged,
             &MetagameEvents::ViewShown})
        Subscriptions::UnSubscribe(*this, *channel);
}

void AnalyticsManager::Initialize() {
    Engine::Log::Info("AnalyticsManager. Log session started.");
    // The login event's name belongs to the service in use, so a service has to be installed
    // before Initialize for its own name to be sent.
    LogEvent(AnalyticsServices::Current().LoginEventName());
    if (const std::string clue = ClueSettingsEventName(); !clue.empty()) LogEvent(clue);

    // Set to true before loading, so that a stored false is what marks a later launch. The Save
    // below stores that false.
    IsFirstLaunch = true;
    Mapper::Load(*this);
    const Engine::DateTime now = UtcNow();
    if (IsFirstLaunch) {
        // This date is the start of the 30 to 55 hour window here and of both 48 hour windows in
        // the timer methods; it is set on the first launch alone. The two user properties are also
        // sent here once, and after that when their setting changes.
        FirstLaunchDate = now;
        IsFirstLaunch = false;
        UpdateSkipFieldsUserProperty();
        UpdateSoundsVolumeUserProperty();
    }
    // Both ends are included. After a first launch on Monday at 10:00, the window runs from
    // Tuesday 16:00 to Wednesday 17:00. The check happens at start-up, so a game left running into
    // the window does not reach the milestone until it is started again within it.
    if (!WasSecondDayRetention && now >= HoursAfter(FirstLaunchDate, 30) && now <= HoursAfter(FirstLaunchDate, 55)) {
        Engine::Log::Info("AnalyticsManager. Log second day retention.");
        LogEvent("SecondDayRetention_yes");
        WasSecondDayRetention = true;
    }
    // Stores the first-launch date and the retention flag together, so a restart neither moves the
    // date nor repeats the event.
    Save();

    AttachClick(PlayButton, "clickOnPlay");
    AttachClick(OptionsButton, "clickOnOptions");
    AttachClick(SelectEasyButton, "ClickOnLevelEasy");
    AttachClick(SelectNormaButton, "ClickOnLevelMedium");
    AttachClick(SelectDifficultButton, "ClickOnLevelHard");
    AttachHintClicks(SolveLetterButton, "ClickOnEasy_SolveLetter", "ClickOnMedium_SolveLetter",
                     "ClickOnHard_SolveLetter");
    AttachHintClicks(SolveWordButton, "ClickOnEasy_SolveWord", "ClickOnMedium_SolveWord", "ClickOnHard_SolveWord");
    AttachHintClicks(MarkErrorButton, "ClickOnEasy_MarkError", "ClickOnMedium_MarkError", "ClickOnHard_MarkError");
    // The handler picks its event name at the press, because both difficulty and connection can
    // change after start-up. Null entries are passed over without a warning.
    for (Engine::Button* button : NextCrosswordButton)
        if (button != nullptr) button->OnClick.AddListener([this] { OnNextCrosswordClick(); });

    // The first timer fires once per start and the second keeps repeating. A run of 3.5 minutes
    // therefore adds one session and three minutes of play time; a run under 60 seconds adds
    // neither.
    Invoke("IncreaseSessionsAmount", [this] { IncreaseSessionsAmount(); }, SessionSeconds);
    InvokeRepeating("IncreasePlayTimeInMinutes", [this] { IncreasePlayTimeInMinutes(); }, SessionSeconds,
                    SessionSeconds);
}

// Returns one of the three views as passed, without copying, so the caller's text must outlive the
// result.
std::string_view AnalyticsManager::ByDifficulty(Difficulty difficulty, std::string_view easy, std::string_view normal,
                                                std::string_view difficult) {
    switch (difficulty) {
        case Difficulty::Easy:
            return easy;
        case Difficulty::Normal:
            return normal;
        case Difficulty::Difficult:
            return difficult;
    }
    throw std::invalid_argument("Not supported difficulty: " + Engine::EnumToString(difficulty));
}

// Joins the look and the font into one name: with dark mode off, clue style 2 and font style 1
// give "start_clue_yellow_Font_Architects". The result is empty if the game has no style options
// or if either number is outside 1 to 3, though dark mode makes the clue style number irrelevant.
std::string AnalyticsManager::ClueSettingsEventName() const {
    if (!Assets::Scripts::Static::Profile().HasStyleOptions) return {};
    const Assets::Scripts::GameState& state = GameState();
    std::string look;
    // Dark mode takes precedence over the stored clue style; a missing _darkModeData counts as
    // off.
    if (_darkModeData != nullptr && _darkModeData->IsUIDarkModeOn)
        look = "darkmode";
    else if (state.ClueStyleOptionNumber == 1)
        look = "white";
    else if (state.ClueStyleOptionNumber == 2)
        look = "yellow";
    else if (state.ClueStyleOptionNumber == 3)
        look = "black";
    else
        return {};
    switch (state.FontStyleOptionNumber) {
        case 1:
            return "start_clue_" + look + "_Font_Architects";
        case 2:
            return "start_clue_" + look + "_Font_SFLight";
        case 3:
            return "start_clue_" + look + "_Font3_SFSemiBold";
        default:
            Engine::Log::Warning(Format("Can't log font event, fontStyleOptionNumber is wrong and equal '{0}'",
                                        {std::to_string(state.FontStyleOptionNumber)}));
            return {};
    }
}

// For buttons whose event name never changes. The name is moved into the handler, which keeps its
// own copy; a null button costs a warning and nothing else.
void AnalyticsManager::AttachClick(Engine::Button* button, std::string name) {
    if (button == nullptr) {
        Engine::Log::Warning("Can't add event '" + name + "' to button. Button is null.");
        return;
    }
    button->OnClick.AddListener([this, name = std::move(name)] {
        Engine::Log::Info("AnalyticsManager. Log button click event: " + name);
        LogEvent(name);
    });
}

void AnalyticsManager::AttachHintClicks(std::vector<Engine::Button*>& buttons, std::string_view easy,
                                        std::string_view normal, std::string_view difficult) {
    for (Engine::Button* button : buttons) {
        if (button == nullptr) {
            // This name is for the warning alone and uses the difficulty at start-up.
            const std::string name(ByDifficulty(GameState().Difficulty, easy, normal, difficult));
            Engine::Log::Warning("Can't add event '" + name + "' to button. Button is null.");
            continue;
        }
        // The three names are captured as views, not copies. Initialize passes string literals,
        // which last as long as the program; a temporary string here would leave the handler with
        // dangling text.
        button->OnClick.AddListener([this, easy, normal, difficult] {
            // The difficulty being played at the press, not at the start.
            const std::string name(ByDifficulty(GameState().Difficulty, easy, normal, difficult));
            Engine::Log::Info("AnalyticsManager. Log button click event: " + name);
            LogEvent(name);
        });
    }
}

void AnalyticsManager::OnNextCrosswordClick() {
    const Difficulty difficulty = GameState().Difficulty;
    // Without injected status data the player counts as offline, which selects the "_offline"
    // names.
    const bool online = _onlineStatusData != nullptr && _onlineStatusData->IsOnline;
    const std::string name(online ? ByDifficulty(difficulty, "ClickOnEasy_nextPuzzle", "ClickOnMedium_nextPuzzle",
                                                 "ClickOnHard_nextPuzzle")
                                  : ByDifficulty(difficulty, "ClickOnEasy_nextPuzzle_offline",
                                                 "ClickOnMedium_nextPuzzle_offline", "ClickOnHard_nextPuzzle_offline"));
    Engine::Log::Info(Format("AnalyticsManager. Log button click event '{0}' for difficulty '{1}'.",
                             {name, Engine::EnumToString(difficulty)}));
    // Calls SendEvent directly, since LogEvent would write a second log line for the same press.
    SendEvent(name, {}, std::nullopt);
}

void AnalyticsManager::LogEvent(std::string_view eventName) {
    Engine::Log::Info("AnalyticsManager. Log event: " + std::string(eventName));
    SendEvent(eventName, {}, std::nullopt);
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string_view parameterName, std::int32_t value) {
    Engine::Log::Info(Format("AnalyticsManager. Log event: {0}, parameter name: {1}, parameter value: {2}.",
                             {std::string(eventName), std::string(parameterName), std::to_string(value)}));
    // Integers travel as long long and floats as double, the two types the record's variant can
    // hold.
    SendEvent(eventName, std::string(parameterName), static_cast<long long>(value));
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string_view parameterName, float value) {
    Engine::Log::Info(Format("AnalyticsManager. Log event: {0}, parameter name: {1}, parameter value: {2}.",
                             {std::string(eventName), std::string(parameterName), std::to_string(value)}));
    SendEvent(eventName, std::string(parameterName), static_cast<double>(value));
}

// The common end of the LogEvent overloads and the next-crossword handler. The service is looked
// up on each call, so a newly installed one receives the very next event. An empty value means an
// event without a parameter.
void AnalyticsManager::SendEvent(std::string_view eventName, std::string parameterName,
                                 std::optional<std::variant<long long, double>> value) {
    IAnalyticsService& service = AnalyticsServices::Current();
    // The limit is 40 characters. A longer name is logged as an error and still reported in full.
    if (eventName.size() > MaxEventNameLength)
        Engine::Log::Error(std::string(service.Name()) + " event name length is too long: " + std::string(eventName));
    AnalyticsRecord record;
    record.What = AnalyticsRecord::Kind::Event;
    record.Name = std::string(eventName);
    record.ParameterName = std::move(parameterName);
    record.ParameterValue = value;
    service.Report(record);
}

// Bypasses SendEvent, so the event name limit is not applied to property names.
void AnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
    Engine::Log::Info(Format("AnalyticsManager. Set user property '{0}', value '{1}'.",
                             {std::string(name), std::string(value)}));
    AnalyticsRecord record;
    record.What = AnalyticsRecord::Kind::UserProperty;
    record.Name = std::string(name);
    record.Value = std::string(value);
    AnalyticsServices::Current().Report(record);
}

void AnalyticsManager::SetCurrentScreen(const Assets::Scripts::Views::ViewBase& view) {
    std::string name = view.ViewName;
    // The game view is reported separately for each difficulty, by adding the difficulty's name
    // after "Game_". Other views keep their plain name.
    if (name == "Game") name += "_" + Engine::EnumToString(GameState().Difficulty);
    Engine::Log::Info("AnalyticsManager. Set current screen: " + name);
    AnalyticsRecord record;
    record.What = AnalyticsRecord::Kind::Screen;
    record.Name = std::move(name);
    // The same class is reported for every screen; the name is what tells them apart.
    record.Value = "CrosswordScreen";
    AnalyticsServices::Current().Report(record);
}

// Reads the difficulty and number from the game state, so it must run while that state still
// describes the solved crossword. The skip handler gets both as arguments instead.
void AnalyticsManager::LogCrosswordSolved() {
    const Difficulty difficulty = GameState().Difficulty;
    const std::string name(ByDifficulty(difficulty, "SolvedEasy", "SolvedMedium", "SolvedHard"));
    const std::int32_t number = GameState().CrosswordNumber();
    Engine::Log::Info(Format("AnalyticsManager. Log crossword solved number '{0}' for difficulty '{1}'.",
                             {std::to_string(number), Engine::EnumToString(difficulty)}));
    LogEvent(name, "number", number);
    // The last crossword of a difficulty sends this second event in addition to the solved one.
    // Without a manager it is left out.
    if (CrosswordsManager != nullptr && CrosswordsManager->IsLastCrosswordOfDifficulty())
        LogEvent(ByDifficulty(difficulty, "last_level_easy_solved", "last_level_medium_solved",
                              "last_level_difficult_solved"));
}

void AnalyticsManager::LogCrosswordSkipped(Difficulty difficulty, std::int32_t number) {
    const std::string name(ByDifficulty(difficulty, "SkippedEasy", "SkippedMedium", "SkippedHard"));
    Engine::Log::Info(Format("AnalyticsManager. Log crossword skipped number '{0}' for difficulty '{1}'.",
                             {std::to_string(number), Engine::EnumToString(difficulty)}));
    LogEvent(name, "number", number);
}

// Runs once per start, after the first 60 seconds. The new count is saved before the milestone
// check, so it is kept whatever the check decides.
void AnalyticsManager::IncreaseSessionsAmount() {
    ++SessionsAmount;
    Engine::Log::Info("AnalyticsManager. Sessions amount: " + std::to_string(SessionsAmount));
    Save();
    // The flag limits the event to one time, and >= 4 still allows it at a later session. A fourth
    // session counted 47 hours after the first launch qualifies; one counted after 49 hours does
    // not, and no later session can.
    if (!Was4QuickSessions && SessionsAmount >= 4 && UtcNow() <= HoursAfter(FirstLaunchDate, 48)) {
        Engine::Log::Info("AnalyticsManager. Log 4 quick sessions.");
        LogEvent("FourSessionsIn48hours_yes");
        Was4QuickSessions = true;
        // Stored with the next save of the counters, at the latest the next play-time minute.
    }
}

// Saves every minute, so closing the game loses at most the unfinished minute.
void AnalyticsManager::IncreasePlayTimeInMinutes() {
    ++PlayTimeInMinutes;
    Save();
    Engine::Log::Info("AnalyticsManager. PlayTimeInMinutes: " + std::to_string(PlayTimeInMinutes));
    // Play time adds up across sessions, so the sixtieth minute may come in any of them, provided
    // it falls within 48 hours of the first launch. From then on the flag stops the event from
    // repeating each minute.
    if (!Was1HourPlayTimeIn48Hours && PlayTimeInMinutes >= 60 && UtcNow() <= HoursAfter(FirstLaunchDate, 48)) {
        Engine::Log::Info("AnalyticsManager. Log 1 hour playtime in 48 hours.");
        LogEvent("OneHourPlaytime_in48hours");
        Was1HourPlayTimeIn48Hours = true;
        // The counters were saved before the flag changed; this second save keeps the event from
        // being sent again after a restart.
        Save();
    }
}

void AnalyticsManager::UpdateSkipFieldsUserProperty() {
    SetUserProperty("selectSkipFields", GameState().IsSkipCompletedFields ? "ON" : "OFF");
}

// A volume within 0.000001 of zero counts as muted, so a tiny rounding remainder is not reported
// as sound; 0.01 is.
void AnalyticsManager::UpdateSoundsVolumeUserProperty() {
    SetUserProperty("selectSoundSlider", std::fabs(GameState().SoundsVolume) < 1e-6f ? "Muted" : "Sound");
}

// The stored members are those listed in DescribePrefs; a new counter has to be added there to
// survive a restart.
void AnalyticsManager::Save() const { Mapper::Save(*this); }

// Covers the references set in the editor, including the button lists. A new one must be added
// here, or it is left out of remapping. The injected data pointers are not part of this.
void AnalyticsManager::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(CrosswordsManager);
    remap(PlayButton);
    remap(OptionsButton);
    remap(SelectEasyButton);
    remap(SelectNormaButton);
    remap(SelectDifficultButton);
    remap(SolveLetterButton);
    remap(SolveWordButton);
    remap(MarkErrorButton);
    remap(NextCrosswordButton);
}

}  // namespace Crosswords
