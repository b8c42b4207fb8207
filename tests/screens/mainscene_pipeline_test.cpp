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
#include "tests/support/PipelineBindings.h"

namespace ScreensTests {
namespace {

class MainScenePipelineTest : public MainSceneWorld, public ::testing::WithParamInterface<TargetGame> {};

TEST_P(MainScenePipelineTest, BindsEveryBuiltTypeInTableOrderAndPreparesTheScreen) {
    Open(GetParam());
    EXPECT_EQ(Injector().BoundTypeNames(), TestSupport::ExpectedBindings(GetParam()));
    EXPECT_FALSE(Log().Contains("Can't find type"));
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
