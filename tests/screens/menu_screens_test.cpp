// The screens before the game in both games: the menu as the start view, the
// difficulty selection with its panels read from the stored progress, the
// history screen, the way back, a difficulty with every puzzle solved, and the
// device language choosing the texts, the pool and the keyboard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CrosswordsManager.h"
#include "field/keyboard/Keyboard.h"
#include "look/LayoutData.h"
#include "model/LanguageData.h"
#include "persistence/NumberProgress.h"
#include "persistence/mapper/PlayerPrefsMapper.h"
#include "platform/ui/ApplicationControl.h"
#include "platform/ui/Text.h"
#include "screens/LumethDifficultyPanel.h"
#include "screens/MenuView.h"
#include "screens/ZorvikDifficultyPanel.h"
#include "tests/screens/MainSceneWorld.h"

namespace ScreensTests {
namespace {

using Assets::Scripts::Managers::CrosswordsManager;
using Engine::KeyCode;

// Namespace-scope strings in one file are initialised from top to bottom, so a path must stand
// above the ones that are built from it.
const std::string Views = "ViewsRoot/ViewsContainer";
const std::string MenuContent = Views + "/MenuView/Content";
const std::string LevelsContent = Views + "/DifficultySelectionView/Content";
const std::string HistoryContent = Views + "/HistoryView/Content";
const std::string GameplayContent = "GameplayCanvas/GameplayView/Content";
const std::string GameplaySafeArea = GameplayContent + "/SafeArea";

// Each TEST_P below runs once per game, and GetParam() says which. The helpers take full scene
// paths, so where the two games lay out a screen differently, the test has to pick the path
// itself.
class MenuScreens : public MainSceneWorld, public ::testing::WithParamInterface<TargetGame> {
protected:
    // The result of Find is used at once, so the path must name an object that exists in the
    // opened game, shown or hidden.
    bool Shown(const std::string& path) { return Find(path)->ActiveSelf(); }
    std::string TextAt(const std::string& path) { return Find(path)->GetComponent<Engine::Text>()->GetText(); }
    const CrosswordsManager& Catalogue() const { return *Injector().Get<CrosswordsManager>(); }
    // Writes one language's progress record to the store. The conditional yields the member
    // itself, not a copy, so the assignment lands in exactly one of the three numbers and the
    // other two keep their defaults. Call it before the scene is opened, so that the start-up can
    // read the record.
    static void StoreNumber(const char* language, Difficulty difficulty, std::int32_t number) {
        Assets::Scripts::NumberProgress stored;
        stored.Id = language;
        (difficulty == Difficulty::Easy     ? stored.EasyNumber
         : difficulty == Difficulty::Normal ? stored.NormalNumber
                                            : stored.DifficultNumber) = number;
        stored.Save();
    }
};

TEST_P(MenuScreens, MenuLeadsToTheDifficultySelectionAndBackLeadsHome) {
    OpenAtMenu(GetParam());
    EXPECT_TRUE(Shown(MenuContent));
    EXPECT_FALSE(Shown(GameplayContent));
    // Open() without an argument gives the crossword on screen, and null while none is open; with
    // a game as argument it starts the main scene.
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(TextAt(MenuContent + "/Buttons/PlayButton/Label"), "Play");

    Tap(MenuContent + "/Buttons/PlayButton");
    ASSERT_TRUE(Shown(LevelsContent));
    EXPECT_FALSE(Shown(MenuContent));
    // Three panels with the counts of the pools.
    const bool zorvik = GetParam() == TargetGame::ZorvikCrosswords;
    // The first element spells out std::pair and so fixes the element type; the braced ones after
    // it are converted to that type and could not be deduced on their own.
    for (auto [name, difficulty] : {std::pair{"EasyPanel", Difficulty::Easy}, {"NormalPanel", Difficulty::Normal},
                                    {"DifficultPanel", Difficulty::Difficult}}) {
        // With puzzle 1 as the current one nothing is solved yet, so the number left on the panel
        // equals the size of the whole pool.
        const std::string total = std::to_string(Catalogue().GetTotalCrosswords(difficulty));
        EXPECT_EQ(TextAt(LevelsContent + "/" + name + "/Number/NumberText"), total) << name;
        // The games keep the progress line in different objects: one inside a state object that
        // can be hidden as a whole, the other in a single details text.
        const std::string progress = zorvik ? TextAt(LevelsContent + "/" + name + "/Texts/HasPuzzlesState/Progress")
                                            : TextAt(LevelsContent + "/" + name + "/Texts/Details");
        // Only the first line is compared. Without a line break find returns npos, and substr then
        // yields the whole text, so one-line and two-line texts both work.
        EXPECT_EQ(progress.substr(0, progress.find('\n')), "Puzzle 1 of " + total) << name;
    }

    Tap(LevelsContent + "/NormalPanel");
    ASSERT_TRUE(Shown(GameplayContent));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->Id, "Normal1");
    EXPECT_EQ(GameState::Instance().Difficulty, Difficulty::Normal);

    // Back goes up one level at a time: from the puzzle to the difficulty selection, and only from
    // there to the menu.
    Tap(GameplaySafeArea + "/Header/BackButton");
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(Shown(LevelsContent));
    Key(KeyCode::Escape);
    EXPECT_TRUE(Shown(MenuContent));

    // The back key on the menu sends the game to the background; it does not quit.
    int movedToBack = 0;
    Engine::ApplicationControl::SetMoveToBackgroundHandler([&] { ++movedToBack; });
    Key(KeyCode::Escape);
    EXPECT_EQ(movedToBack, 1);
    EXPECT_TRUE(Shown(MenuContent));
    EXPECT_FALSE(Engine::ApplicationControl::IsQuitRequested());
}

// The screen has two ways out, the header button and the back key. The second visit also shows
// that the menu still takes taps after the first return.
TEST_P(MenuScreens, HistoryScreenLeadsOnlyBack) {
    OpenAtMenu(GetParam());
    Tap(MenuContent + "/Buttons/HistoryButton");
    ASSERT_TRUE(Shown(HistoryContent));
    EXPECT_FALSE(TextAt(HistoryContent + "/Card/Body/Section1/Text").empty());
    Tap(HistoryContent + "/Header/BackButton");
    EXPECT_TRUE(Shown(MenuContent));
    Tap(MenuContent + "/Buttons/HistoryButton");
    Key(KeyCode::Escape);
    EXPECT_TRUE(Shown(MenuContent));
}

TEST_P(MenuScreens, ADifficultyWithEveryPuzzleSolvedShowsItAndCannotBeOpened) {
    OpenAtMenu(GetParam());
    const std::int32_t total = Catalogue().GetTotalCrosswords(Difficulty::Normal);
    // One past the last, and further past it as a skip on the last puzzle once left it.
    for (std::int32_t current : {total + 1, total + 3}) {
        SCOPED_TRACE(current);
        // The number names the current puzzle, so with a total of 120 the value 121 means that all
        // are solved. It is changed in memory after the start and takes effect when the panels are
        // next shown.
        GameState::Instance().NumberProgress().NormalNumber = current;
        Tap(MenuContent + "/Buttons/PlayButton");  // the panels are bound on every show
        const std::string panel = LevelsContent + "/NormalPanel";
        // The count left must not go below zero: for total + 3 the plain sum total - current + 1
        // would give -2.
        EXPECT_EQ(TextAt(panel + "/Number/NumberText"), "0");
        if (GetParam() == TargetGame::ZorvikCrosswords) {
            EXPECT_FALSE(Shown(panel + "/Texts/HasPuzzlesState"));
            EXPECT_TRUE(Shown(panel + "/Texts/NoMorePuzzlesState"));
        } else {
            // The puzzle number is held at the total as well, so total + 3 reads the same as total
            // + 1.
            EXPECT_EQ(TextAt(panel + "/Texts/Details"),
                      "Puzzle " + std::to_string(total) + " of " + std::to_string(total) + "\nAll puzzles solved");
        }
        Tap(panel);
        EXPECT_TRUE(Shown(LevelsContent));
        EXPECT_FALSE(Shown(GameplayContent));
        EXPECT_EQ(Open(), nullptr);
        // Back to the menu, because the next round starts with a tap on its play button.
        Key(KeyCode::Escape);
    }
}

TEST_P(MenuScreens, TheDeviceLanguageChoosesTextsPoolProgressAndKeyboard) {
    Device().Language = "de_DE";
    // The 2 makes the later check on "Easy2_de" prove two things at once: the German pool was
    // chosen, and so was the German progress record. With the default progress the puzzle would be
    // number 1.
    StoreNumber("German", Difficulty::Easy, 2);
    OpenAtMenu(GetParam());
    EXPECT_EQ(TextAt(MenuContent + "/Buttons/PlayButton/Label"), "Spielen");
    EXPECT_EQ(Injector().Get<Crosswords::LanguageData>()->LanguageId, "de_DE");
    Tap(MenuContent + "/Buttons/PlayButton");
    EXPECT_EQ(TextAt(Views + "/DifficultySelectionView/Content/Header/Title"), "Schwierigkeit wählen");
    Tap(LevelsContent + "/EasyPanel");
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->Id, "Easy2_de");
    EXPECT_EQ(TextAt(GameplaySafeArea + "/Header/Title").substr(0, 6), "Leicht");
    // The German keyboard has Z where the English one has Y.
    for (auto* keyboard : Injector().Get<Crosswords::LayoutData>()->Keyboards) {
        ASSERT_NE(keyboard->ZButton, nullptr);
        EXPECT_EQ(keyboard->ZButton->GetGameObject()->Parent()->Name(), "Row1");
        EXPECT_EQ(keyboard->YButton->GetGameObject()->Parent()->Name(), "Row3");
    }
}

TEST_P(MenuScreens, ThePlayersPickOutlivesTheDeviceLanguage) {
    // The pick is saved first and the instance dropped afterwards, so the start has to read it
    // back from the store. The device language is German here, so an English label can only come
    // from the stored pick.
    GameState::Instance().WasLanguageChanged = true;
    GameState::Instance().SelectedLanguage = Crosswords::LanguageEnum::English;
    Assets::Plugins::EntityToPlayerPrefs::PlayerPrefsMapper::Save(GameState::Instance());
    GameState::ResetInstanceForTests();
    Device().Language = "de_AT";
    OpenAtMenu(GetParam());
    EXPECT_EQ(TextAt(MenuContent + "/Buttons/PlayButton/Label"), "Play");
    EXPECT_TRUE(Log().Contains("Language: Initialize: language was changed, selected language: English"));
}

// The last argument turns the game into the test name suffix; GoogleTest accepts only letters,
// digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Games, MenuScreens,
                         ::testing::Values(TargetGame::ZorvikCrosswords, TargetGame::LumethCrosswords),
                         [](const auto& info) { return Engine::EnumToString(info.param); });

// LumethCrosswords' panel: the background fits the number of digits left.
class LumethPanelBackgrounds : public MenuScreens {};

// A plain TEST_F on a fixture with a parameter interface: there is no parameter here, so
// GetParam() must not be called and the game is named directly.
TEST_F(LumethPanelBackgrounds, OneTwoOrThreeDigits) {
    struct Case {
        std::int32_t Left;
        int Background;
    };
    OpenAtMenu(TargetGame::LumethCrosswords);
    const std::int32_t total = Catalogue().GetTotalCrosswords(Difficulty::Normal);
    // The case with 100 left needs a pool of at least 100, or the current number worked out below
    // would fall under 1.
    ASSERT_GE(total, 100);
    // The values lie on both sides of each change in digit count: 9 and 10, 99 and 100.
    for (Case c : {Case{9, 0}, {10, 1}, {99, 1}, {100, 2}}) {
        SCOPED_TRACE(c.Left);
        // The current puzzle counts as left, hence the + 1: with a total of 150 and 9 left, the
        // current one is 142, and 142 to 150 are nine puzzles.
        GameState::Instance().NumberProgress().NormalNumber = total - c.Left + 1;
        Tap(MenuContent + "/Buttons/PlayButton");
        EXPECT_EQ(TextAt(LevelsContent + "/NormalPanel/Number/NumberText"), std::to_string(c.Left));
        // Exactly one of the three backgrounds may be active. The object names count from 1, the
        // expected index from 0.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(LevelsContent + "/NormalPanel/Number/NumberBG" + std::to_string(i + 1)), i == c.Background) << i;
        Key(KeyCode::Escape);
    }
}

}  // namespace
}  // namespace ScreensTests
