// Picking the grid style in force, the shipped grid style assets and their
// templates, style records, and the letter-state colours.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "field/LetterCellElement.h"
#include "field/QuestionCellElement.h"
#include "field/QuestionCellSelection.h"
#include "frame/BuildTargetsPool.h"
#include "look/GridStyleRecord.h"
#include "look/GridStyleSystem.h"
#include "look/UISettings.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "scenes/GridStyleAssets.h"
#include "scenes/UISettingsBuilder.h"
#include "platform/ui/Graphic.h"
#include "tests/support/WorldFixture.h"

namespace Crosswords::Testing {
namespace {

using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetGame;

// Fills in just the values that picking goes by, plus the name that appears in error messages. The
// template lists stay empty.
GridStyle Style(std::string name, TargetGame game, bool dark) {
    GridStyle style;
    style.Name = std::move(name);
    style.Game = game;
    style.IsDarkMode = dark;
    return style;
}

// Turns the outcome of a call into text, so that a call that fails to throw shows up as a mismatch
// with "(no error)". Exceptions other than runtime_error pass through and fail the test.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

// Keeps three hand-made styles and switches which game counts as running. The target pool is
// static, so it is unloaded after each test; otherwise the next one would start with this one's
// game.
class GridStylePickTest : public Engine::Testing::WorldFixture {
protected:
    void TearDown() override {
        BuildTargetsPool::UnloadForTests();
        WorldFixture::TearDown();
    }
    // Unloads first, so that the target is read again from the new folder. The folder takes the
    // enum's name, for example targets/LumethCrosswords.
    static void RunAs(TargetGame game) {
        BuildTargetsPool::UnloadForTests();
        BuildTargetsPool::SetResourceFolder("targets/" + Engine::EnumToString(game));
    }

    GridStyle _zorvikLight = Style("ZorvikLight", TargetGame::ZorvikCrosswords, false);
    GridStyle _zorvikDark = Style("ZorvikDark", TargetGame::ZorvikCrosswords, true);
    GridStyle _lumeth = Style("Lumeth", TargetGame::LumethCrosswords, false);
    // Holds the addresses of the members above, so a test that changes one of them also changes
    // what the list offers.
    std::vector<const GridStyle*> _all{&_zorvikLight, &_zorvikDark, &_lumeth};
};

TEST_F(GridStylePickTest, PicksTheStyleOfTheGameAndLook) {
    struct Case {
        TargetGame Game;
        bool Dark;
        const GridStyle* Expected;
    };
    // The dark flag decides between the two ZorvikCrosswords styles, while LumethCrosswords gets
    // its one style either way.
    for (const Case& c : {Case{TargetGame::ZorvikCrosswords, false, &_zorvikLight},
                          Case{TargetGame::ZorvikCrosswords, true, &_zorvikDark},
                          Case{TargetGame::LumethCrosswords, false, &_lumeth},
                          Case{TargetGame::LumethCrosswords, true, &_lumeth}}) {
        SCOPED_TRACE(Engine::EnumToString(c.Game) + (c.Dark ? " dark" : " light"));
        // Compares addresses: Pick returns a reference to the style in the list, not a copy.
        EXPECT_EQ(&GridStyleSystem::Pick(_all, c.Game, c.Dark), c.Expected);
    }
    // The dark flag of the Lumeth style itself is not looked at either.
    _lumeth.IsDarkMode = true;
    EXPECT_EQ(&GridStyleSystem::Pick(_all, TargetGame::LumethCrosswords, false), &_lumeth);
}

TEST_F(GridStylePickTest, NoneOrSeveralMatchingStylesAreErrors) {
    // There is no fallback between looks: a light style does not stand in for a missing dark one,
    // nor the other way round.
    EXPECT_EQ(ErrorOf([&] { GridStyleSystem::Pick({&_zorvikLight, &_lumeth}, TargetGame::ZorvikCrosswords, true); }),
              "Can't find GridStyle for Game: ZorvikCrosswords and IsDarkMode: True");
    EXPECT_EQ(ErrorOf([&] { GridStyleSystem::Pick({&_zorvikDark}, TargetGame::ZorvikCrosswords, false); }),
              "Can't find GridStyle for Game: ZorvikCrosswords and IsDarkMode: False");
    EXPECT_EQ(ErrorOf([&] { GridStyleSystem::Pick({&_zorvikLight}, TargetGame::LumethCrosswords, false); }),
              "Can't find GridStyle for Game: LumethCrosswords and IsDarkMode: False");

    // Two matches are an error instead of the first one winning, and the message names both in
    // list order so that the duplicate can be found.
    GridStyle second = Style("ZorvikLight2", TargetGame::ZorvikCrosswords, false);
    EXPECT_EQ(ErrorOf([&] { GridStyleSystem::Pick({&_zorvikLight, &second}, TargetGame::ZorvikCrosswords, false); }),
              "More than one GridStyle for Game: ZorvikCrosswords and IsDarkMode: False: 'ZorvikLight', "
              "'ZorvikLight2'");
}

TEST_F(GridStylePickTest, RefreshStoresTheStyleOfTheRunningGameAndFollowsTheDarkFlag) {
    GridStyleData data;
    auto* darkMode = Engine::GameObject::Create("DarkMode")->AddComponent<DarkModeData>();
    int loads = 0;
    // The system gets its styles through this function. It reads _all at the time of the call, so
    // replacing the list further down changes what the next refresh sees.
    GridStyleSystem system([&] {
        ++loads;
        return _all;
    });
    // Both records must be set before Initialize, which already picks a style by the dark flag and
    // stores it.
    system.Data = &data;
    system.DarkModeData = darkMode;

    RunAs(TargetGame::ZorvikCrosswords);
    system.Initialize();
    EXPECT_EQ(data.Current, &_zorvikLight);
    darkMode->IsUIDarkModeOn = true;
    system.RefreshCurrentStyle();
    EXPECT_EQ(data.Current, &_zorvikDark);
    // One load for Initialize and one for the refresh: the system asks for the list each time and
    // keeps none of its own.
    EXPECT_EQ(loads, 2);

    RunAs(TargetGame::LumethCrosswords);
    system.RefreshCurrentStyle();
    EXPECT_EQ(data.Current, &_lumeth);

    // A failed pick leaves the style in force alone.
    RunAs(TargetGame::ZorvikCrosswords);
    // The dark flag is still on and only the light style is left, so the pick throws. The style
    // from the previous refresh must still be in Data afterwards.
    _all = {&_zorvikLight};
    EXPECT_THROW(system.RefreshCurrentStyle(), std::runtime_error);
    EXPECT_EQ(data.Current, &_lumeth);
}

class ShippedGridStylesTest : public Engine::Testing::WorldFixture {};

TEST_F(ShippedGridStylesTest, EveryGameAndLookHasItsStyleWithThreeTemplatesOfEachKind) {
    Scenes::GridStyleAssets assets;
    const std::vector<const GridStyle*> styles = assets.LoadAll();
    ASSERT_EQ(styles.size(), 3u);
    // LumethCrosswords has no dark row because its pick ignores the flag, so these three pairs
    // cover the three shipped styles.
    for (auto [game, dark] : {std::pair{TargetGame::ZorvikCrosswords, false}, std::pair{TargetGame::ZorvikCrosswords, true},
                              std::pair{TargetGame::LumethCrosswords, false}}) {
        const GridStyle& style = GridStyleSystem::Pick(styles, game, dark);
        SCOPED_TRACE(style.Name);
        ASSERT_EQ(style.LetterCellTemplates.size(), 3u);
        ASSERT_EQ(style.QuestionCellTemplates.size(), 3u);
        for (auto* letter : style.LetterCellTemplates) {
            EXPECT_EQ(letter->BackgroundImage->GetColor(), style.DefaultColor);
            // Templates exist to be copied, so they must stay inactive and not appear in the scene
            // themselves.
            EXPECT_FALSE(letter->GetGameObject()->ActiveInHierarchy());
        }
        // Only the clue cells of ZorvikCrosswords mark the selected clue.
        for (auto* clue : style.QuestionCellTemplates)
            EXPECT_EQ(clue->GetComponent<Assets::Scripts::Views::Zorvik::QuestionCellSelection>() != nullptr,
                      game == TargetGame::ZorvikCrosswords);
        // The arrows start in the style's arrow colour.
        const Engine::Color arrow =
            style.ArrowLinesColor == LinesColor::White ? Engine::Color::White() : Engine::Color::Black();
        // One arrow is taken as a sample: the down arrow of the first clue template.
        auto* head = style.QuestionCellTemplates[0]->DownArrow->GetComponent<Engine::Graphic>();
        EXPECT_EQ(head->GetColor(), arrow);
    }
    // The three font styles differ in their faces.
    const GridStyle& light = GridStyleSystem::Pick(styles, TargetGame::ZorvikCrosswords, false);
    // The place in the list is the font style, so reordering the templates would change the face
    // that each style shows.
    EXPECT_EQ(light.LetterCellTemplates[0]->Letter->Font, Engine::FontFace::Handwriting);
    EXPECT_EQ(light.LetterCellTemplates[1]->Letter->Font, Engine::FontFace::Light);
    EXPECT_EQ(light.LetterCellTemplates[2]->Letter->Font, Engine::FontFace::SemiBold);
}

TEST_F(ShippedGridStylesTest, TemplatesAreKeptAcrossCallsRebuiltAfterAResetAndDestroyedWithTheirOwner) {
    // Held by pointer so that the owner can be destroyed in the middle of the test.
    auto assets = std::make_unique<Scenes::GridStyleAssets>();
    const std::vector<const GridStyle*> first = assets->LoadAll();
    // Equal vectors of pointers mean that the second call returned the very same styles and built
    // nothing new.
    EXPECT_EQ(assets->LoadAll(), first);
    Engine::GameObject* root = assets->TemplatesRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetScene(), &Engine::SceneManager::DontDestroyOnLoadScene());

    // The reset takes the templates with it while the assets object lives on, so LoadAll has to
    // notice the loss and build them again. The pointers in first are not used after this point.
    Engine::World::Reset(false);
    const std::vector<const GridStyle*> rebuilt = assets->LoadAll();
    ASSERT_EQ(rebuilt.size(), 3u);
    ASSERT_NE(assets->TemplatesRoot(), nullptr);
    // Three children and not six: the rebuilt templates do not pile up beside old ones.
    EXPECT_EQ(assets->TemplatesRoot()->ChildCount(), 3u);

    const std::size_t before = Engine::GameObject::LiveCount();
    assets.reset();
    // Destroyed objects go away when a frame is stepped, so the live count is compared only after
    // this step.
    Step(0.1);
    EXPECT_LT(Engine::GameObject::LiveCount(), before);
    EXPECT_EQ(Engine::SceneManager::DontDestroyOnLoadScene().RootCount(), 0u);
}

TEST_F(ShippedGridStylesTest, ABrokenRecordIsLoggedAndLeftOut) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "cw_gridstyles_test";
    // Clears what an interrupted earlier run may have left, since any extra record in the folder
    // would change the number of styles loaded.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "styles/grid");
    std::filesystem::copy_file(Engine::Resources::DefaultRoot() / "styles/grid/LumethCrosswords.json",
                               root / "styles/grid/A.json");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadAll reads it. The record names its game but has no IsDarkMode.
    std::ofstream(root / "styles/grid/B.json") << R"({"Game": "ZorvikCrosswords"})";
    Engine::Resources::SetRoot(root);
    Log().ExpectError("Grid style 'styles/grid/B': missing IsDarkMode.");

    Scenes::GridStyleAssets assets;
    const std::vector<const GridStyle*> styles = assets.LoadAll();
    // The resource root is shared by the whole process. It is set back, and the folder removed,
    // ahead of ASSERT_EQ, which leaves the test on failure and would skip both.
    Engine::Resources::SetRoot({});
    std::filesystem::remove_all(root);
    ASSERT_EQ(styles.size(), 1u);
    // The style takes its name from the asset path without the extension, not from the game in the
    // record.
    EXPECT_EQ(styles[0]->Name, "styles/grid/A");
}

TEST(GridStyleRecordTest, FaultsNameTheAssetAndTheMember) {
    auto json = Engine::Resources::LoadJson("styles/grid/ZorvikCrosswordsLight");
    ASSERT_TRUE(json.Ok());
    // The shipped record must parse as it stands; otherwise the failures below could come from
    // something other than the value changed in each case.
    const GridStyleRecord record = GridStyleRecord::FromJson(json.Value(), "light");
    EXPECT_EQ(record.Game, TargetGame::ZorvikCrosswords);
    ASSERT_TRUE(record.QuestionCells[2].Selection.has_value());

    // One fault: where to put it, the bad value, and how the message must begin.
    struct Case {
        const char* Pointer;
        nlohmann::json Value;
        const char* Message;
    };
    // The path in a message uses indices where the JSON pointer has slashes: /LetterCells/1/Font
    // is reported as LetterCells[1].Font. "#12345" fails for having five digits where six or eight
    // are needed, and a font size of 5 lies below the lower limit of 18.
    const std::vector<Case> cases = {
        {"/Game", "Zorvik", "Grid style 'x': Game must be one of LumethCrosswords, ZorvikCrosswords."},
        {"/DefaultColor", "#12345", "Grid style 'x': DefaultColor must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"."},
        {"/LetterCells/1/Font", "Bold", "Grid style 'x': LetterCells[1].Font must be a font face name"},
        {"/QuestionCells/0/MaxFontSize", 5, "Grid style 'x': QuestionCells[0].MaxFontSize must lie between 18 and 150."},
        {"/QuestionCells/2/Selection/HighlightColor", true,
         "Grid style 'x': QuestionCells[2].Selection.HighlightColor must be a colour"},
        {"/LetterCells", nlohmann::json::array(), "Grid style 'x': LetterCells must be a list of 3 entries."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pointer);
        // Each case starts from a new copy of the good record, so it holds exactly one fault.
        nlohmann::json broken = json.Value();
        broken[nlohmann::json::json_pointer(c.Pointer)] = c.Value;
        const std::string error = ErrorOf([&] { GridStyleRecord::FromJson(broken, "x"); });
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. Several of the listed messages leave out their endings.
        EXPECT_EQ(error.rfind(c.Message, 0), 0u) << error;
    }
}

class UISettingsTest : public Engine::Testing::WorldFixture {};

TEST_F(UISettingsTest, TheSceneInstanceGivesTheColoursUntilItIsDestroyed) {
    auto* settings = Scenes::UISettingsBuilder::AddTo(Engine::GameObject::Create("UISettings"));
    EXPECT_EQ(UISettings::Instance(), settings);
    // The asset's colours.
    EXPECT_EQ(UISettings::ErrorColor(), Engine::Color::FromRgba8(0xE5, 0x42, 0x4A, 0x2E));
    // A change on the instance shows through the static getter at once, so the getter reads the
    // live object and not a stored copy.
    settings->solvedCellTextColor = Engine::Color(0.1f, 0.2f, 0.3f);
    EXPECT_EQ(UISettings::SolvedCellTextColor(), Engine::Color(0.1f, 0.2f, 0.3f));

    Engine::Destroy(settings->GetGameObject());
    // The object goes with this step, and Instance must then be null instead of pointing at it.
    Step(0.1);
    EXPECT_EQ(UISettings::Instance(), nullptr);
    Log().ExpectWarning("UISettings. No instance in the scene");
    // With no instance the getters still answer, using the built-in colours.
    EXPECT_EQ(UISettings::SolvedCellTextColor(), UISettings::BuiltInSolvedCellTextColor);
    EXPECT_EQ(UISettings::ErrorCellTextColor(), UISettings::BuiltInErrorCellTextColor);
}

}  // namespace
}  // namespace Crosswords::Testing
