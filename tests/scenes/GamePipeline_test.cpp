/*
 * Starts the pipeline of either game on a world without a main scene and checks what it binds,
 * which events it listens to and what stays behind once it is destroyed. StartPipeline chooses the
 * game's target folder, adds the component to a new object and runs one frame; the tests then look
 * at the injector, the static event channels and the log gathered in Lines and Problems. The game
 * state, the targets pool and the channels outlive a pipeline, so they are reset or unsubscribed
 * by hand.
 */
#include "scenes/GamePipeline.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frame/BuildTargetsPool.h"
#include "frame/MetagameEvents.h"
#include "frame/Static.h"
#include "model/LanguageData.h"
#include "persistence/GameState.h"
#include "platform/core/Application.h"
#include "platform/core/Objects.h"
#include "tests/frame/FrameTestFixture.h"
#include "tests/support/PipelineBindings.h"

namespace {

using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetGame;
using Crosswords::GamePipeline;
using Crosswords::MetagameEvents;

// Without a main scene the scene objects are empty bindings; the systems that
// need them say so and carry on. Anything else is a fault.
bool IsMissingSceneObjectWarning(const std::string& line) {
    return line.starts_with("KeyboardsSystem. No LayoutData") || line.starts_with("LayoutOffsetSystem. No LayoutData") ||
           line.starts_with("GridStyleSystem. DarkModeData is missing") ||
           line.starts_with("WinningAnimationSystem. The data or the solved view is not injected") ||
           line.starts_with("ProgressPopupSystem. The data or the progress manager is not injected") ||
           line.starts_with("DarkModeDetectionSystem. DarkModeData is not injected") ||
           line.starts_with("DarkModeSwitchSystem. DarkModeData or GameState is not injected");
}

class GamePipelineTest : public FrameTests::FrameTestFixture {
protected:
    void SetUp() override {
        FrameTestFixture::SetUp();
        Assets::Scripts::GameState::ResetInstanceForTests();
    }
    void TearDown() override {
        FrameTestFixture::TearDown();  // the pipeline and what it owns go first
        Assets::Scripts::GameState::ResetInstanceForTests();
        BuildTargetsPool::UnloadForTests();
    }

    GamePipeline* StartPipeline(TargetGame game) {
        // SetResourceFolder throws once the pool has been read, so the old pool is unloaded before
        // the next game's folder is chosen.
        BuildTargetsPool::UnloadForTests();
        BuildTargetsPool::SetResourceFolder("targets/" + Engine::EnumToString(game));
        auto* pipeline = Engine::GameObject::Create("GamePipeline")->AddComponent<GamePipeline>();
        // A frame of zero seconds runs the world once without moving the clock.
        Step(0.0);
        return pipeline;
    }
};

TEST_F(GamePipelineTest, BindsTheSharedTableThenTheGamesExtrasInOrder) {
    for (TargetGame game : {TargetGame::ZorvikCrosswords, TargetGame::LumethCrosswords}) {
        SCOPED_TRACE(Engine::EnumToString(game));
        auto* pipeline = StartPipeline(game);
        ASSERT_EQ(Assets::Scripts::Static::Game(), game);
        ASSERT_NE(pipeline->GetInjector(), nullptr);

        // The whole list is compared, so a missing, an extra or a reordered binding fails.
        EXPECT_EQ(pipeline->GetInjector()->BoundTypeNames(), TestSupport::ExpectedBindings(game));
        // A type a game lacks on purpose (dark mode in LumethCrosswords) is no missing binding.
        for (const auto& line : Lines) EXPECT_EQ(line.find("Can't find type"), std::string::npos) << line;
        EXPECT_NE(pipeline->GetInjector()->Get<Crosswords::LanguageData>(), nullptr);
        // The addresses are compared: the injector has to hand out the singleton itself, not a
        // state of its own.
        EXPECT_EQ(pipeline->GetInjector()->Get<Assets::Scripts::GameState>(), &Assets::Scripts::GameState::Instance());
        for (const auto& problem : Problems) EXPECT_TRUE(IsMissingSceneObjectWarning(problem)) << problem;
        Problems.clear();

        // Both games run in one test, so the first world goes before the second starts, and then
        // the state it used, in the order TearDown keeps.
        Engine::World::Reset();
        Assets::Scripts::GameState::ResetInstanceForTests();
    }
}

TEST_F(GamePipelineTest, ResumePublishesBackFromBackgroundOncePauseNothing) {
    StartPipeline(TargetGame::ZorvikCrosswords);
    int published = 0;
    MetagameEvents::BackFromBackground.Subscribe([&] { ++published; });

    Engine::Application::SetPaused(true);
    EXPECT_EQ(published, 0);
    Engine::Application::SetPaused(false);
    EXPECT_EQ(published, 1);
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    EXPECT_EQ(published, 2);
    int lines = 0;
    for (const auto& line : Lines) lines += line == "Application: Back From Background";
    EXPECT_EQ(lines, 2);

    // The handler counts into a local variable and the channel is static, so the handler must be
    // gone before the test returns.
    MetagameEvents::BackFromBackground.UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
    Engine::Application::Reset();
}

TEST_F(GamePipelineTest, HoldsItsThreeSubscriptionsAsLongAsItLives) {
    // Compared with the count before the start, because others may already listen to this channel;
    // the other two are expected to hold the pipeline's subscription alone.
    const auto before = MetagameEvents::CrosswordStarted.SubscriptionCount();
    auto* pipeline = StartPipeline(TargetGame::LumethCrosswords);
    EXPECT_EQ(MetagameEvents::RectTransformDimensionChanged.SubscriptionCount(), 1u);
    EXPECT_EQ(MetagameEvents::ScreenOrientationChanged.SubscriptionCount(), 1u);
    EXPECT_EQ(MetagameEvents::CrosswordStarted.SubscriptionCount(), before + 1);
    // Nothing is expected of these calls but that the handlers cope with a world without scene
    // objects and with a null crossword.
    MetagameEvents::RectTransformDimensionChanged.Publish();
    MetagameEvents::ScreenOrientationChanged.Publish();
    MetagameEvents::CrosswordStarted.Publish(nullptr);

    Engine::Destroy(pipeline->GetGameObject());
    // The destruction gets a frame to take effect before the counts are read.
    Step(0.1);
    EXPECT_EQ(MetagameEvents::RectTransformDimensionChanged.SubscriptionCount(), 0u);
    EXPECT_EQ(MetagameEvents::CrosswordStarted.SubscriptionCount(), before);
}

TEST_F(GamePipelineTest, TheGameStateStopsReadingTheLanguageRecordOfADestroyedPipeline) {
    auto* pipeline = StartPipeline(TargetGame::ZorvikCrosswords);
    pipeline->GetInjector()->Get<Crosswords::LanguageData>()->Language = Crosswords::LanguageEnum::German;
    auto& state = Assets::Scripts::GameState::Instance();
    // Only the German number moves to 7; the English one stays at 1, so the two answers tell which
    // language was read.
    state.NumberProgress().EasyNumber = 7;
    EXPECT_EQ(state.CrosswordNumber(), 7);  // the German progress, through the record

    Engine::Destroy(pipeline->GetGameObject());
    Step(0.1);
    // Drops what the start logged, so that the single problem counted below can only come from the
    // fallback.
    Problems.clear();
    // The record went with the pipeline: the game state falls back to English and says so once.
    EXPECT_EQ(state.CrosswordNumber(), 1);
    ASSERT_EQ(Problems.size(), 1u);
    EXPECT_NE(Problems[0].find("LanguageData is not injected"), std::string::npos);
    Problems.clear();
}

TEST_F(GamePipelineTest, EachGameReadsItsOwnTargets) {
    for (TargetGame game : {TargetGame::ZorvikCrosswords, TargetGame::LumethCrosswords}) {
        BuildTargetsPool::UnloadForTests();
        BuildTargetsPool::SetResourceFolder("targets/" + Engine::EnumToString(game));
        const auto& pool = BuildTargetsPool::Get();
        for (const auto& target : pool.Targets) EXPECT_EQ(target.Game, game) << target.Title;
        EXPECT_FALSE(pool.GetSelectedTarget().StoreUrl.empty());
        EXPECT_THROW(BuildTargetsPool::SetResourceFolder("elsewhere"), std::logic_error);
    }
    BuildTargetsPool::UnloadForTests();
    // A missing folder is accepted here; the failure comes with the first Get, which reads it.
    BuildTargetsPool::SetResourceFolder("no/such/folder");
    EXPECT_THROW(BuildTargetsPool::Get(), std::runtime_error);
}

}  // namespace
