// The composition root in the main scene of each game: what it binds and in
// which order, and what it prepared before the first frame.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "catalogue/CrosswordProgressManager.h"
#include "catalogue/IGameplayNavigator.h"
#include "look/GridStyleData.h"
#include "look/LayoutData.h"
#include "screens/GameplayView.h"
#include "screens/HelpPopupView.h"
#include "tests/screens/MainSceneWorld.h"

namespace ScreensTests {
namespace {

const std::vector<std::string_view> SharedBindings{
    "Assets.Scripts.GameState",
    "Crosswords.LayoutData",
    "Assets.Scripts.CrosswordField",
    "Crosswords.FieldLines",
    "Assets.Scripts.Managers.CrosswordsManager",
    "Assets.Scripts.Managers.CrosswordProgressManager",
    "Crosswords.CrosswordData",
    "Assets.Scripts.CrosswordSelection",
    "Assets.Scripts.Views.GameplayView",
    "Assets.Scripts.Managers.IGameplayNavigator",
    "Crosswords.GameplaySystem",
    "Assets.Scripts.Views.HelpPopupView",
    "Crosswords.KeyboardsSystem",
    "Crosswords.GridStyleSystem",
    "Crosswords.GridStyleData",
    "Crosswords.LanguageData",
};
const std::vector<std::string_view> ZorvikExtras{"Crosswords.CrosswordNavigationJumpSystem", "Crosswords.DarkModeData"};

class MainScenePipelineTest : public MainSceneWorld, public ::testing::WithParamInterface<TargetGame> {};

TEST_P(MainScenePipelineTest, BindsEveryBuiltTypeInTableOrderAndPreparesTheScreen) {
    Open(GetParam());
    auto expected = SharedBindings;
    if (GetParam() == TargetGame::ZorvikCrosswords) expected.insert(expected.end(), ZorvikExtras.begin(), ZorvikExtras.end());
    EXPECT_EQ(Injector().BoundTypeNames(), expected);
    // Every scene object was found.
    EXPECT_FALSE(Log().Contains("Can't InjectTo null object"));

    // The completion logic reaches the gameplay view through its interface.
    auto* view = Injector().Get<Assets::Scripts::Views::GameplayView>();
    EXPECT_EQ(Injector().Get<Assets::Scripts::Managers::IGameplayNavigator>(),
              static_cast<Assets::Scripts::Managers::IGameplayNavigator*>(view));

    // Prepared before the first frame: the keyboards, the grid style, the hidden hint popup.
    auto* layout = Injector().Get<Crosswords::LayoutData>();
    EXPECT_EQ(layout->Keyboards.size(), 3u);
    EXPECT_FALSE(layout->IsTabletScreenType);
    EXPECT_NE(Injector().Get<Crosswords::GridStyleData>()->Current, nullptr);
    EXPECT_FALSE(Injector().Get<Assets::Scripts::Views::HelpPopupView>()->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Games, MainScenePipelineTest,
                         ::testing::Values(TargetGame::ZorvikCrosswords, TargetGame::LumethCrosswords),
                         [](const auto& info) { return Engine::EnumToString(info.param); });

}  // namespace
}  // namespace ScreensTests
