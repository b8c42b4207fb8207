/*
 * Starts the app's startup component in a splash scene and checks what it passes on: the device id
 * and log lines reach the crash reporter, and the main scene is loaded one frame later. The
 * reporter lives on the test's stack and the manager holds its address, so the world is reset
 * before the test returns. A separate test reads the debug settings from the asset and from JSON
 * text.
 */
#include "frame/StartupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "frame/DebugSettings.h"
#include "frame/LoggingCrashReporter.h"
#include "platform/core/Device.h"
#include "platform/core/FakeDeviceInfo.h"
#include "platform/core/SceneManager.h"
#include "tests/frame/FrameTestFixture.h"

namespace {

using Assets::Scripts::Managers::LoggingCrashReporter;
using Assets::Scripts::Managers::StartupManager;

class StartupManagerTest : public FrameTests::FrameTestFixture {};

TEST_F(StartupManagerTest, ForwardsTheLogAndLoadsTheMainSceneBeforeItsFirstFrame) {
    auto device = std::make_unique<Engine::FakeDeviceInfo>();
    device->Id = "device-42";
    // The fake has to be in place before scene 0 loads, because the user id is expected right
    // after LoadScene with no frame stepped. Install hands back the device it replaces, which the
    // last line of the test puts back for later tests.
    auto previous = Engine::Device::Install(std::move(device));

    LoggingCrashReporter reporter;
    bool mainBuilt = false;
    Engine::SceneManager::RegisterScene(0, "Splash", [&](Engine::Scene&) {
        Engine::GameObject::Create("Startup")->AddComponent<StartupManager>(&reporter);
    });
    Engine::SceneManager::RegisterScene(1, "Main", [&](Engine::Scene&) {
        Engine::GameObject::Create("Pipeline");
        mainBuilt = true;
    });
    Engine::SceneManager::LoadScene(0);
    EXPECT_EQ(reporter.UserId(), "device-42");

    Engine::Log::Info("from the main thread");
    std::thread worker([] { Engine::Log::Warning("from a worker"); });
    worker.join();
    Problems.clear();

    Step(0.1);  // Start asks for the main scene
    EXPECT_FALSE(mainBuilt);
    Step(0.1);  // loaded at the start of the next frame
    EXPECT_TRUE(mainBuilt);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().BuildIndex(), 1);
    // The manager survives the change of scene, and so does the forwarding.
    ASSERT_EQ(Engine::SceneManager::DontDestroyOnLoadScene().RootCount(), 1u);
    Engine::Log::Info("after the load");

    const auto crumbs = reporter.Breadcrumbs();
    EXPECT_EQ(crumbs, (std::vector<std::string>{"from the main thread", "from a worker", "after the load"}));

    // The count stays at 3 because the fourth line is logged after the manager is gone.
    Engine::World::Reset();  // the manager goes: nothing more reaches the reporter
    Engine::Log::Info("after the end");
    EXPECT_EQ(reporter.Breadcrumbs().size(), 3u);
    Engine::Device::Install(std::move(previous));
}

TEST(DebugSettingsTest, ReadsTheAssetAndRejectsBrokenText) {
    const auto& settings = Assets::Scripts::Build::DebugSettings::Get();
    EXPECT_EQ(settings.DeviceOrientation(), Engine::DeviceOrientation::Portrait);
    EXPECT_TRUE(settings.IsOnlineSetting);

    auto parsed = Assets::Scripts::Build::DebugSettings::FromJson(R"({"Language": 1, "IsDeviceDarkModeOn": true})");
    EXPECT_EQ(parsed.Language, Crosswords::LanguageEnum::German);
    EXPECT_TRUE(parsed.IsDeviceDarkModeOn);
    // Language 9 and a number in place of a bool both throw; neither is converted or replaced by a
    // default.
    EXPECT_THROW(Assets::Scripts::Build::DebugSettings::FromJson(R"({"Language": 9})"), std::runtime_error);
    EXPECT_THROW(Assets::Scripts::Build::DebugSettings::FromJson(R"({"IsOnlineSetting": 1})"), std::runtime_error);
}

}  // namespace
