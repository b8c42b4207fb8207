// Analytics with a recording service and the frame clock: the first run, the
// retention milestones at their edges, the two timers, button presses by the
// difficulty being played, solved and skipped crosswords, screens, taps on
// other apps, the clue-settings event at start, and the JSON-lines file with
// its rotation.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/BuildTargetsPool.h"
#include "frame/MetagameEvents.h"
#include "persistence/GameState.h"
#include "platform/core/AwakeBatch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "screens/MenuView.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsServices.h"
#include "services/JsonLinesAnalyticsService.h"
#include "services/OnlineStatusData.h"
#include "tests/support/WorldFixture.h"

namespace {

using Assets::Scripts::Difficulty;
using Assets::Scripts::GameState;
using Assets::Scripts::Build::BuildTargetsPool;
using Crosswords::AnalyticsManager;
using Crosswords::AnalyticsRecord;
using Crosswords::MetagameEvents;
using Engine::DateTime;

// Runs the analytics manager against a recorder that turns each report into a short text line, so
// a test can compare whole sequences. The fixture installs an empty preference store and the
// recorder, and Start builds a manager with fresh buttons and a clock the test controls.
// Initialize is a separate step that sends the opening events and connects the buttons. Calling
// Start again plays a later run of the game on the same store, which is how milestones and stored
// counts are followed across runs. The last test leaves all this aside and writes to a real file.
class Recorder final : public Crosswords::IAnalyticsService {
public:
    explicit Recorder(std::vector<std::string>& lines) : _lines(lines) {}
    std::string_view Name() const override { return "Recorder"; }
    std::string_view LoginEventName() const override { return "login"; }
    // Builds the line from the inside out: name, then parameter, then a prefix for the kind. An
    // event gives "SolvedHard number=1", a user property "property selectSkipFields=ON". Parameter
    // values must be held as long long, since std::get throws for another type.
    void Report(const AnalyticsRecord& record) override {
        std::string line = record.Name;
        if (record.ParameterValue) line += " " + record.ParameterName + "=" + std::to_string(std::get<long long>(*record.ParameterValue));
        if (record.What == AnalyticsRecord::Kind::UserProperty) line = "property " + line + "=" + record.Value;
        if (record.What == AnalyticsRecord::Kind::Screen) line = "screen " + line;
        _lines.push_back(line);
    }

private:
    // A reference to the fixture's list, which has to outlive the recorder.
    std::vector<std::string>& _lines;
};

const DateTime FirstLaunch = DateTime::FromCivil(2026, 12, 1, 8, 0, 0, Engine::DateTimeKind::Utc);

// The time so many hours and minutes after the first launch. After(30) adds 108000 seconds to
// 08:00 on 1 December and gives 14:00 on 2 December.
DateTime After(int hours, int minutes = 0) {
    return DateTime(FirstLaunch.Ticks() + (hours * 3600LL + minutes * 60LL) * DateTime::TicksPerSecond,
                    Engine::DateTimeKind::Utc);
}

class AnalyticsTest : public Engine::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Must come before GameState is reset, so that the new instance reads from the empty store
        // and not from the one in place before.
        _previousStore = Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
        GameState::ResetInstanceForTests();
        UseGame("LumethCrosswords");
        _previousService = Crosswords::AnalyticsServices::Install(std::make_unique<Recorder>(Sent));
    }
    void TearDown() override {
        // The world goes first, while the recorder and the test store are still installed. The
        // store is put back last, after GameState has been reset.
        WorldFixture::TearDown();
        Crosswords::AnalyticsServices::Install(std::move(_previousService));
        GameState::ResetInstanceForTests();
        BuildTargetsPool::UnloadForTests();
        Engine::PlayerPrefs::Install(std::move(_previousStore));
    }
    static void UseGame(const std::string& game) {
        // Unloaded before the folder changes, so that the targets of the game used before are not
        // kept.
        BuildTargetsPool::UnloadForTests();
        BuildTargetsPool::SetResourceFolder("targets/" + game);
    }

    // A run of the game at `now`: the component as the scene has it, initialized.
    AnalyticsManager* Start(DateTime now) {
        Now = now;
        // Only one manager may be alive, or a single event would be reported by the old one and
        // the new one.
        if (Manager != nullptr) Engine::DestroyImmediate(Manager->GetGameObject());
        Engine::AwakeBatch batch;
        Manager = Engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
        // Reads the fixture's field on every call, so a test can move the time after Start just by
        // setting Now.
        Manager->UtcNow = [this] { return Now; };
        Manager->PlayButton = Button("PlayButton");
        Manager->OptionsButton = Button("OptionsButton");
        Manager->SelectEasyButton = Button("EasyPanel");
        Manager->SelectNormaButton = Button("NormalPanel");
        Manager->SelectDifficultButton = Button("DifficultPanel");
        // These fields take lists of buttons, as several in the scene can do the same thing; one
        // is enough here.
        Manager->SolveLetterButton = {Button("SolveLetterButton")};
        Manager->SolveWordButton = {Button("SolveWordButton")};
        Manager->MarkErrorButton = {Button("MarkErrorButton")};
        Manager->NextCrosswordButton = {Button("NextCrosswordButton")};
        return Manager;
    }
    // Kept apart from Start so that a test can change the manager's fields, or take buttons away,
    // before they are connected.
    void Initialize() { Manager->Initialize(); }
    Engine::Button* Button(const std::string& name) {
        auto* button = Engine::GameObject::CreateUI(name)->AddComponent<Engine::Button>();
        // A later Start replaces the entry under the same name, so Press always reaches the button
        // of the current manager.
        Buttons[name] = button;
        return button;
    }
    // An unknown name throws instead of quietly adding an empty entry, as the index operator
    // would.
    void Press(const std::string& name) { Buttons.at(name)->Press(); }
    bool WasSent(const std::string& line) const { return std::find(Sent.begin(), Sent.end(), line) != Sent.end(); }

    std::vector<std::string> Sent;
    std::map<std::string, Engine::Button*> Buttons;
    AnalyticsManager* Manager = nullptr;
    DateTime Now = FirstLaunch;

private:
    std::unique_ptr<Engine::IPreferenceStore> _previousStore;
    std::unique_ptr<Crosswords::IAnalyticsService> _previousService;
};

TEST_F(AnalyticsTest, TheFirstRunStoresItsDateAndSendsTheSettingsButNoMilestone) {
    Start(FirstLaunch);
    Initialize();
    EXPECT_EQ(Sent, (std::vector<std::string>{"login", "property selectSkipFields=ON", "property selectSoundSlider=Sound"}));
    auto& store = Engine::PlayerPrefs::Store();
    EXPECT_TRUE(store.HasKey("__entity.AnalyticsManager.__single.IsFirstLaunch"));
    EXPECT_TRUE(store.HasKey("__entity.AnalyticsManager.__single.FirstLaunchDate"));
    // The next run keeps the first date and sends no settings.
    Sent.clear();
    // Two hours after the first launch is too early for the second-day report, so the login is all
    // that remains.
    Start(After(2));
    Initialize();
    // This manager is a new object, so the date must have come from the store.
    EXPECT_EQ(Manager->FirstLaunchDate, FirstLaunch);
    EXPECT_EQ(Sent, std::vector<std::string>{"login"});
}

TEST_F(AnalyticsTest, TheSecondDayIsReportedOnceBetween30And55HoursInclusive) {
    struct Case {
        int Hours, Minutes;
        bool Sent;
    };
    // One minute on each side of both edges: 29:59 and 55:01 are out, 30:00 and 55:00 are in.
    for (const Case c : {Case{29, 59, false}, Case{30, 0, true}, Case{55, 0, true}, Case{55, 1, false}}) {
        // A new store for each case, or the first date and the report already made would carry
        // over from the case before.
        Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
        Start(FirstLaunch);
        Initialize();
        Sent.clear();
        Start(After(c.Hours, c.Minutes));
        Initialize();
        EXPECT_EQ(WasSent("SecondDayRetention_yes"), c.Sent) << c.Hours << " h " << c.Minutes << " min";
        if (!c.Sent) continue;
        Sent.clear();
        // At 30 h 1 min the window is still open, so in that case only the memory of the earlier
        // report can keep this run silent.
        Start(After(c.Hours, c.Minutes + 1));
        Initialize();
        EXPECT_FALSE(WasSent("SecondDayRetention_yes")) << "once only";
    }
}

TEST_F(AnalyticsTest, ASessionCountsAfterSixtySecondsAndTheFourthWithinTwoDaysIsReportedOnce) {
    for (int run = 1; run <= 5; ++run) {
        Start(After(run));
        Initialize();
        // 59 times 60 frames is 59 seconds at sixty frames a second, just short of the minute. The
        // 61 frames that follow bring it to 3601, one more than a full minute.
        StepFrames(59 * 60);
        EXPECT_EQ(Manager->SessionsAmount, run - 1) << "run " << run << " before its minute";
        StepFrames(61);
        EXPECT_EQ(Manager->SessionsAmount, run);
        // Each run lasts about one minute, so the total equals the run's number only if the
        // minutes of earlier runs were stored and loaded again.
        EXPECT_EQ(Manager->PlayTimeInMinutes, run);
    }
    // The fourth run, four hours after the first launch date was set or sooner, makes the report,
    // and the fifth must not repeat it.
    EXPECT_EQ(std::count(Sent.begin(), Sent.end(), "FourSessionsIn48hours_yes"), 1);

    // After 48 hours the milestone is gone for good.
    Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
    Sent.clear();
    Start(FirstLaunch);
    Initialize();
    // Set by hand so that the next increase makes the fourth session without playing through three
    // runs.
    Manager->SessionsAmount = 3;
    // Moved after the start, so the age is judged when the session is counted and not when the run
    // began.
    Now = After(48, 1);
    Manager->IncreaseSessionsAmount();
    EXPECT_FALSE(WasSent("FourSessionsIn48hours_yes"));
}

TEST_F(AnalyticsTest, TheSixtiethMinuteWithinTwoDaysIsReportedOnce) {
    Start(FirstLaunch);
    Initialize();
    // Three increases follow: 59 sends nothing, 60 sends the report, 61 must not send it again.
    Manager->PlayTimeInMinutes = 58;
    Manager->IncreasePlayTimeInMinutes();
    EXPECT_FALSE(WasSent("OneHourPlaytime_in48hours"));
    Manager->IncreasePlayTimeInMinutes();
    Manager->IncreasePlayTimeInMinutes();
    EXPECT_EQ(std::count(Sent.begin(), Sent.end(), "OneHourPlaytime_in48hours"), 1);
    // Read from the store, to show that each increase is saved and not only kept in the manager.
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetInt("__entity.AnalyticsManager.__single.PlayTimeInMinutes", 0), 61);
}

TEST_F(AnalyticsTest, ButtonsReportTheDifficultyBeingPlayedAndTheNextPuzzleWhetherOnline) {
    GameState::Instance().Difficulty = Difficulty::Easy;
    Start(FirstLaunch);
    // Lives until the end of the test. Nothing marks it as online, so the next-puzzle event ends
    // in "offline".
    Crosswords::OnlineStatusData online;
    Initialize();
    Sent.clear();
    Press("PlayButton");
    // The panel names its own level, so this gives Medium although Easy is still the difficulty
    // being played.
    Press("NormalPanel");
    // Changed after Initialize on purpose: the event name has to be put together at the press, not
    // when the button was connected.
    GameState::Instance().Difficulty = Difficulty::Normal;
    Press("SolveLetterButton");
    GameState::Instance().Difficulty = Difficulty::Difficult;
    Press("MarkErrorButton");
    Press("NextCrosswordButton");
    EXPECT_EQ(Sent, (std::vector<std::string>{"clickOnPlay", "ClickOnLevelMedium", "ClickOnMedium_SolveLetter",
                                              "ClickOnHard_MarkError", "ClickOnHard_nextPuzzle_offline"}));
}

TEST_F(AnalyticsTest, AMissingButtonIsLoggedAndTheRestStillCount) {
    Start(FirstLaunch);
    Manager->OptionsButton = nullptr;
    // A list that holds an empty entry, a different case from the single button that is missing
    // above.
    Manager->SolveWordButton = {nullptr};
    // Both warnings are announced before Initialize, because that is where the buttons are
    // connected and the gaps found.
    Log().ExpectWarning("Can't add event 'clickOnOptions' to button. Button is null.");
    Log().ExpectWarning("Can't add event 'ClickOnEasy_SolveWord' to button. Button is null.");
    Initialize();
    Sent.clear();
    Press("PlayButton");
    EXPECT_EQ(Sent, std::vector<std::string>{"clickOnPlay"});
}

TEST_F(AnalyticsTest, SolvedSkippedScreensAndTapsAreReported) {
    Start(FirstLaunch);
    Initialize();
    Sent.clear();
    Log().ExpectWarning("LanguageData is not injected");  // no language system in this test
    GameState::Instance().Difficulty = Difficulty::Difficult;
    // Carries no data, so the level and the number in the report come from GameState.
    MetagameEvents::CrosswordSolved.Publish();
    // Brings its own difficulty and number. The report says Medium 12 although Difficult is the
    // current difficulty, so GameState must not be asked here.
    MetagameEvents::CrosswordSkipped.Publish(Difficulty::Normal, 12);
    MetagameEvents::OtherAppItemOpened.Publish(std::string("zorvik_sudoku"));
    auto* view = Engine::GameObject::CreateUI("Gameplay")->AddComponent<Assets::Scripts::Views::MenuView>();
    // The same view serves twice under two names. Only "Game" gets the difficulty added, and there
    // it is written "Difficult", while the event names say "Hard".
    view->ViewName = "Game";
    MetagameEvents::ViewShown.Publish(view);
    view->ViewName = "Menu";
    MetagameEvents::ViewShown.Publish(view);
    EXPECT_EQ(Sent, (std::vector<std::string>{"SolvedHard number=1", "SkippedMedium number=12", "TapRef_zorvik_sudoku",
                                              "screen Game_Difficult", "screen Menu"}));
}

TEST_F(AnalyticsTest, AnOverLongEventNameIsLoggedAsAnErrorAndStillSent) {
    Start(FirstLaunch);
    Initialize();
    // Long enough to be over the allowed length. The error is only a message, and the name goes
    // out uncut.
    const std::string name(41, 'x');
    Log().ExpectError("Recorder event name length is too long: " + name);
    Manager->LogEvent(name);
    EXPECT_TRUE(WasSent(name));
}

TEST_F(AnalyticsTest, TheSessionStartCarriesTheClueSettingsInZorvikCrosswords) {
    struct Case {
        int Clue, Font;
        const char* Event;
    };
    UseGame("ZorvikCrosswords");
    // The store stays the same through all three passes, so the second and third are not first
    // runs. The event must come at each start, unlike the settings.
    for (const Case c : {Case{1, 1, "start_clue_white_Font_Architects"}, Case{2, 2, "start_clue_yellow_Font_SFLight"},
                         Case{3, 3, "start_clue_black_Font3_SFSemiBold"}}) {
        GameState::Instance().ClueStyleOptionNumber = c.Clue;
        GameState::Instance().FontStyleOptionNumber = c.Font;
        Sent.clear();
        Start(FirstLaunch);
        Initialize();
        // Guards the index below. The login comes first at position 0, so the clue settings are
        // looked for at 1.
        ASSERT_GE(Sent.size(), 2u);
        EXPECT_EQ(Sent[1], c.Event);
    }
    GameState::Instance().FontStyleOptionNumber = 9;
    Log().ExpectWarning("Can't log font event, fontStyleOptionNumber is wrong and equal '9'");
    // Asked for directly, without a new start. An unknown font number gives no name at all rather
    // than half of one.
    EXPECT_EQ(Manager->ClueSettingsEventName(), "");
    UseGame("LumethCrosswords");
    GameState::Instance().FontStyleOptionNumber = 1;
    EXPECT_EQ(Manager->ClueSettingsEventName(), "") << "a game without style options sends none";
}

TEST_F(AnalyticsTest, TheFileServiceWritesJsonLinesAndRotatesAtItsLimit) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("cw-analytics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "analytics.jsonl";
    // A limit of 400 bytes and a clock that stands still, so the time in the line is known and the
    // rotation comes after a few records.
    Crosswords::JsonLinesAnalyticsService service(file, 400, [] { return FirstLaunch; });
    AnalyticsRecord record;
    record.Name = "SolvedEasy";
    record.ParameterName = "number";
    record.ParameterValue = 3LL;
    service.Report(record);
    std::ostringstream dump;
    Crosswords::JsonLinesAnalyticsService::Dump(file, dump);
    EXPECT_EQ(dump.str(),
              R"({"time":"2026-12-01T08:00:00Z","kind":"event","name":"SolvedEasy","parameter":"number","value":3})"
              "\n");
    // One line takes 98 bytes with its line break, so four fit into 400 bytes and a fifth would
    // make 490. Twenty more records are therefore certain to cause a rotation, in fact several.
    for (int i = 0; i < 20; ++i) service.Report(record);
    EXPECT_TRUE(std::filesystem::exists(Crosswords::JsonLinesAnalyticsService::RotatedFile(file)));
    // Both files stay within the limit, so the size has to be checked before a line is written and
    // not after.
    EXPECT_LE(std::filesystem::file_size(file), 400u);
    EXPECT_LE(std::filesystem::file_size(Crosswords::JsonLinesAnalyticsService::RotatedFile(file)), 400u);
    std::filesystem::remove_all(folder);
}

}  // namespace
