// The services inside the running game: a replayed session written to the
// analytics file in order, the other-apps panels of the menu and the
// difficulty selection, the what's-new popup once per variant, and the wins
// counted for a review.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/MetagameEvents.h"
#include "field/keyboard/Keyboard.h"
#include "look/LayoutData.h"
#include "persistence/GameState.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/Url.h"
#include "screens/NewVersionPopupView.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsServices.h"
#include "services/JsonLinesAnalyticsService.h"
#include "services/OtherAppPanel.h"
#include "services/OtherAppsManager.h"
#include "tests/screens/MainSceneWorld.h"

namespace ScreensTests {
namespace {

// Drives the whole game headlessly through taps on object paths and checks what its services leave
// behind. The fixture swaps the analytics service and the URL opener for ones it can read back:
// reports go to a file in a temporary folder, opened addresses into a list. A test then opens the
// game, taps and waits on the world's clock, and compares the file, the stored preferences, the
// panels or the popup with what it expects. The swaps must be in place before the game is opened,
// and teardown puts the earlier services back.
const std::string Menu = "ViewsRoot/ViewsContainer/MenuView/Content";
// Built from Menu, so it must stay below it: namespace constants in one file are initialised from
// top to bottom, and the same holds for the paths built on Popups.
const std::string MenuPanels = Menu + "/Logo/OtherApps";
const std::string Difficulty = "ViewsRoot/ViewsContainer/DifficultySelectionView/Content";
const std::string Popups = "ViewsRoot/PopupsOffsetContainer/PopupsScaleContainer";
const std::string HintPanel = Popups + "/HelpPopup/Content/PortraitLayout/Card/HelpPanel";
const std::string Gameplay = "GameplayCanvas/GameplayView/Content/SafeArea";
const std::string Solved = "ViewsRoot/ViewsContainer/CrosswordSolvedView/Content";
const std::string WhatsNew = Popups + "/NewVersionPopupView/Content";

// Writes into the list it was given and owns nothing, so that list must outlive the opener. The
// fixture ensures this by installing the previous opener again in TearDown, before its own members
// go.
class RecordingOpener final : public Engine::IUrlOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& opened) : _opened(opened) {}
    void Open(std::string_view url) override { _opened.emplace_back(url); }

private:
    std::vector<std::string>& _opened;
};

class ServicesInGame : public MainSceneWorld {
protected:
    void SetUp() override {
        MainSceneWorld::SetUp();
        // The process id keeps test processes that run side by side from writing into the same
        // folder.
        _folder = std::filesystem::temp_directory_path() / ("cw-services-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        File = _folder / "analytics.jsonl";
        // Install hands back the service it replaces; it is kept here so that TearDown can return
        // it.
        _previousService =
            Crosswords::AnalyticsServices::Install(std::make_unique<Crosswords::JsonLinesAnalyticsService>(File));
        _previousOpener = Engine::Url::Install(std::make_unique<RecordingOpener>(Opened));
    }
    // The order matters. The world goes first, while the recording service and opener are still
    // installed, so nothing reported on the way down reaches the earlier ones. The file service is
    // replaced before its folder is removed.
    void TearDown() override {
        MainSceneWorld::TearDown();
        Crosswords::AnalyticsServices::Install(std::move(_previousService));
        Engine::Url::Install(std::move(_previousOpener));
        std::filesystem::remove_all(_folder);
    }

    // "kind name" of every line of the analytics file.
    std::vector<std::string> Reported() const {
        // A file that can't be opened gives an empty list, while a line that isn't valid JSON
        // makes parse throw and so fails the test.
        std::vector<std::string> names;
        std::ifstream in(File);
        for (std::string line; std::getline(in, line);) {
            const auto json = nlohmann::json::parse(line);
            names.push_back(json["kind"].get<std::string>() + " " + json["name"].get<std::string>());
        }
        return names;
    }
    Crosswords::OtherAppPanel* PanelAt(const std::string& path) {
        return Find(path)->GetComponent<Crosswords::OtherAppPanel>();
    }
    std::string Shows(const std::string& path) {
        auto* panel = PanelAt(path);
        // "(hidden)" stands for two cases, inactive content and a panel without an item; the null
        // check also guards the read of Id.
        return panel->Content->ActiveSelf() && panel->Item() != nullptr ? panel->Item()->Id : "(hidden)";
    }
    // Solves the open crossword through the first keyboard. The ASSERT leaves only this helper, so
    // a caller goes on after a failure here.
    void TypeEveryAnswer() {
        Crossword* crossword = Open();
        ASSERT_NE(crossword, nullptr);
        auto& keys = *Injector().Get<Crosswords::LayoutData>()->Keyboards.front();
        for (LetterCell* cell : crossword->GetLetterCells()) {
            // Cells that already hold their right letter are left alone, so this also works on a
            // partly filled grid.
            if (cell->CurrentLetter == cell->CorrectLetter) continue;
            // The key click carries only a letter, so the cell it is meant for has to be selected
            // first.
            Selection().SelectLetterCellAndWord(cell, WordThrough(*crossword, cell));
            keys.OnLetterKeyClicked(cell->CorrectLetter);
        }
    }
    std::filesystem::path File;
    std::vector<std::string> Opened;

private:
    std::filesystem::path _folder;
    std::unique_ptr<Crosswords::IAnalyticsService> _previousService;
    std::unique_ptr<Engine::IUrlOpener> _previousOpener;
};

// Keeps from `all` the entries that are in `wanted`, in their order.
std::vector<std::string> Only(const std::vector<std::string>& all, const std::vector<std::string>& wanted) {
    // Repeats are kept: {a, x, b, a} filtered by {a, b} gives {a, b, a}. Comparing the result with
    // the wanted list therefore catches a missing, repeated or misplaced entry, while unlisted
    // entries such as x pass unnoticed.
    std::vector<std::string> kept;
    for (const auto& entry : all)
        if (std::find(wanted.begin(), wanted.end(), entry) != wanted.end()) kept.push_back(entry);
    return kept;
}

TEST_F(ServicesInGame, AReplayedSessionIsWrittenToTheAnalyticsFileInOrder) {
    OpenAtMenu(TargetGame::ZorvikCrosswords);
    Tap(Menu + "/Buttons/PlayButton");
    Tap(Difficulty + "/EasyPanel");
    Wait(70.0);
    TypeEveryAnswer();
    // Gives the solved view time to reach the state whose button is tapped next.
    Wait(5.0);
    Tap(Solved + "/NextState/Card/NextPuzzleButton");
    Wait(0.5);
    ASSERT_EQ(Open()->Id, "Easy2");
    Tap(Gameplay + "/Header/HelpButton");
    Tap(HintPanel + "/NextCrosswordButton");
    Tap(Popups + "/DiscardPopup/Card/ConfirmButton");
    EXPECT_EQ(Open()->Id, "Easy3");
    Tap(Gameplay + "/Header/BackButton");
    Tap(Difficulty + "/Header/BackButton");
    // Read before the tap, so the expected event name doesn't depend on what the panel shows
    // afterwards.
    const std::string tapped = PanelAt(MenuPanels + "/OtherAppPanel1")->Item()->Id;
    Tap(MenuPanels + "/OtherAppPanel1");

    // A button's own action runs before the press is counted, so the screen it opens comes first.
    const std::vector<std::string> expected{"event login",
                                            "screen Menu",
                                            "screen DifficultySelection",
                                            "event clickOnPlay",
                                            "screen Game_Easy",
                                            "event ClickOnLevelEasy",
                                            "event SolvedEasy",
                                            "event ClickOnEasy_nextPuzzle_offline",
                                            "event SkippedEasy",
                                            "screen DifficultySelection",
                                            "screen Menu",
                                            "event TapRef_" + tapped};
    EXPECT_EQ(Only(Reported(), expected), expected);
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetInt("__entity.AnalyticsManager.__single.SessionsAmount", 0), 1);
    ASSERT_EQ(Opened.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(Opened[0].rfind("https://", 0), 0u);
}

TEST_F(ServicesInGame, TheMenuShowsTwoAppsInTurnAndTheDifficultySelectionTheNext) {
    OpenAtMenu(TargetGame::ZorvikCrosswords);
    EXPECT_EQ(Shows(MenuPanels + "/OtherAppPanel1") + " " + Shows(MenuPanels + "/OtherAppPanel2"),
              "lumeth_crosswords zorvik_sudoku");
    EXPECT_EQ(PanelAt(MenuPanels + "/OtherAppPanel1")->Title->GetText(), "Lumeth Crosswords");
    Tap(Menu + "/Buttons/PlayButton");
    EXPECT_EQ(Shows(Difficulty + "/OtherAppPanel"), "zorvik_wordsearch") << "the desktop shows this panel too";
    Tap(Difficulty + "/Header/BackButton");
    // Coming back shows the same pair, so the app shown on the difficulty selection in between has
    // not moved the menu on.
    EXPECT_EQ(Shows(MenuPanels + "/OtherAppPanel1") + " " + Shows(MenuPanels + "/OtherAppPanel2"),
              "lumeth_crosswords zorvik_sudoku");
    for (auto* panel : Find("ViewsRoot/ViewsContainer")->GetComponentsInChildren<Crosswords::OtherAppPanel>(true))
        EXPECT_NE(panel->OtherAppsSystem, nullptr);
}

TEST_F(ServicesInGame, LumethCrosswordsHasNoOtherAppsAndNoWhatsNewPopup) {
    OpenAtMenu(TargetGame::LumethCrosswords);
    EXPECT_TRUE(Find("ViewsRoot/ViewsContainer")->GetComponentsInChildren<Crosswords::OtherAppPanel>(true).empty());
    // The services must be absent from the injector, not merely hidden on screen.
    EXPECT_FALSE(Injector().IsBound<Crosswords::OtherAppsManager>());
    EXPECT_FALSE(Injector().IsBound<Assets::Scripts::Views::NewVersionPopupView>());
}

TEST_F(ServicesInGame, TheDarkVariantShowsOnceOnAFreshStartInDarkMode) {
    // Set before the game opens, because the popup is already expected on the first menu.
    Device().DarkMode = true;
    OpenAtMenu(TargetGame::ZorvikCrosswords);
    ASSERT_TRUE(Find(WhatsNew)->ActiveSelf());
    EXPECT_TRUE(Find(WhatsNew + "/Card/DisableDarkModeState")->ActiveSelf());
    EXPECT_FALSE(Find(WhatsNew + "/Card/NewDesignInOptionsState")->ActiveSelf());
    // The toggle is the options' setting.
    int changes = 0;
    Crosswords::MetagameEvents::IsDisableDarkModeChanged.Subscribe(-9, [&changes] { ++changes; });
    Tap(WhatsNew + "/Card/DisableDarkModeState/DisableDarkModeRow/OffToOn");
    // The handler captures a local by reference, so it must be removed, under the same id, before
    // the test ends.
    Crosswords::MetagameEvents::IsDisableDarkModeChanged.UnSubscribe(-9);
    EXPECT_TRUE(GameState::Instance().IsDisableDarkMode);
    EXPECT_EQ(changes, 1);
    Tap(WhatsNew + "/Card/CloseButton");
    EXPECT_FALSE(Find(WhatsNew)->ActiveSelf());
    EXPECT_TRUE(GameState::Instance().WasNewVersionDarkModeShown);
    EXPECT_TRUE(GameState::Instance().WasNewVersionPopupShown);

    // Stands in for a restart: with the instance dropped, only what was stored can keep the popup
    // closed, as the device is still in dark mode.
    GameState::ResetInstanceForTests();
    OpenAtMenu(TargetGame::ZorvikCrosswords);
    EXPECT_FALSE(Find(WhatsNew)->ActiveSelf()) << "never again";
}

TEST_F(ServicesInGame, TheOptionsVariantWaitsForACountedSessionInTheLightLook) {
    OpenAtMenu(TargetGame::ZorvikCrosswords);
    EXPECT_FALSE(Find(WhatsNew)->ActiveSelf()) << "a new player has no earlier session";
    // The first run lasts just over a minute before the restart, so the second start has an
    // earlier session to go by.
    Wait(61.0);
    GameState::ResetInstanceForTests();
    OpenAtMenu(TargetGame::ZorvikCrosswords);
    ASSERT_TRUE(Find(WhatsNew)->ActiveSelf());
    EXPECT_TRUE(Find(WhatsNew + "/Card/NewDesignInOptionsState")->ActiveSelf());
    EXPECT_FALSE(Find(WhatsNew + "/Card/DisableDarkModeState")->ActiveSelf());
}

TEST_F(ServicesInGame, EverySolvedCrosswordIsCountedForAReviewAfterItsDelay) {
    Open(TargetGame::ZorvikCrosswords);
    TypeEveryAnswer();
    const std::string key = "__entity.ReviewManager.__single.WinsAmount";
    // The count is still 0 right after the last letter and 1 after 2.5 seconds, which pins the
    // delay between those two points.
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetInt(key, 0), 0);
    Wait(2.5);
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetInt(key, 0), 1);
    EXPECT_TRUE(Log().Contains("ReviewManager. OnCrosswordSolved. Wins amount: 1"));
}

}  // namespace
}  // namespace ScreensTests
