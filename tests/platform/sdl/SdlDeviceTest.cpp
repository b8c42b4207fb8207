// What the back end reports about the device, and the idle main loop.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThread.h"
#include "platform/sdl/DeviceIdFile.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlLocale.h"
#include "platform/sdl/ToolkitDemoScene.h"
#include "platform/ui/FrameRequests.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {
namespace {

TEST(DeviceIdFile, IsStableAndReplacesADamagedFile) {
    LogCapture log;
    log.ExpectWarning("Damaged device id");
    TemporaryFolder folder;
    std::string id = DeviceIdFile::LoadOrCreate(folder.File("data"));
    EXPECT_TRUE(DeviceIdFile::IsValid(id));
    EXPECT_EQ(DeviceIdFile::LoadOrCreate(folder.File("data")), id);
    EXPECT_NE(DeviceIdFile::Generate(), id);

    std::ofstream(folder.File("data/device-id")) << "not an id";
    std::string fresh = DeviceIdFile::LoadOrCreate(folder.File("data"));
    EXPECT_TRUE(DeviceIdFile::IsValid(fresh));
    EXPECT_NE(fresh, id);
    EXPECT_TRUE(std::filesystem::exists(folder.File("data/device-id.damaged")));
}

TEST(SdlLocale, CAndPosixCountAsNoLanguage) {
    const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
        {"de", "DE", "de_DE"}, {"en", nullptr, "en"}, {"EN", "us", "en_US"}, {"C", nullptr, std::nullopt},
        {"POSIX", nullptr, std::nullopt}, {"", nullptr, std::nullopt}, {nullptr, nullptr, std::nullopt},
    };
    for (const auto& [language, country, expected] : cases)
        EXPECT_EQ(SdlLocale::Normalize(language, country), expected) << (language ? language : "null");
}

TEST(SdlDeviceInfo, ScreenOrientationAndSafeAreaFollowTheWindow) {
    LogCapture log;
    TemporaryFolder data;
    AppOptions options;
    options.Headless = true;
    options.Width = 400;
    options.Height = 800;
    options.SafeArea = {10, 50, 20, 30};
    options.Dark = true;
    options.DataDir = data.Path().string();
    SdlApplication app({"DeviceTestGame", "3.1.4", ""}, options);
    app.RegisterScene(0, "Empty", [](Scene&) {});
    ASSERT_TRUE(app.Start());
    IDeviceInfo& device = Device::Current();
    EXPECT_EQ(device.ScreenWidth(), 400);
    EXPECT_EQ(device.Orientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(device.SafeArea(), Rect(10, 30, 370, 720));  // origin lower-left: the bottom inset is y
    EXPECT_TRUE(device.IsDarkModeOn());
    EXPECT_EQ(device.ApplicationVersion(), "3.1.4");
    EXPECT_EQ(device.UniqueIdentifier(), DeviceIdFile::LoadOrCreate(data.Path().string()));
    EXPECT_GT(device.ScreenDpi(), 0.0f);
    app.Resize(900, 500);
    EXPECT_EQ(device.Orientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(device.SafeArea(), Rect(10, 30, 870, 420));
}

TEST(SdlMainLoop, IdleWindowWaitsForEventsAndDrawsNothing) {
    LogCapture log;
    TemporaryFolder data;
    AppOptions options;  // a window (on SDL's dummy driver in CI)
    options.Width = 270;
    options.Height = 480;
    options.DataDir = data.Path().string();
    SdlApplication app({"IdleTestGame", "1.0", ""}, options);
    app.IdleWakeMilliseconds = 150;
    app.RegisterScene(0, "Demo", ToolkitDemoScene::Build);
    ASSERT_TRUE(app.Start());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(app.RunFrame());
    const std::uint64_t drawn = app.FramesDrawn();
    EXPECT_EQ(drawn, 1u);

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(app.RunFrame());
        // Idle frames sleep until the next wake-up...
        EXPECT_EQ(app.LastIdleWait().RequestedMilliseconds, 150);
        EXPECT_FALSE(app.LastIdleWait().WokenByEvent);
    }
    EXPECT_EQ(app.FramesDrawn(), drawn);  // ...and draw nothing

    // An event wakes the loop at once.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 10;
    app.Push(motion);
    ASSERT_TRUE(app.RunFrame());
    EXPECT_TRUE(app.LastIdleWait().WokenByEvent);
}

class TimerHost : public Cloneable<TimerHost> {};

// A windowed application on an empty scene, run until its loop sleeps.
std::unique_ptr<SdlApplication> StartIdleWindow(const TemporaryFolder& data, int wakeMilliseconds = 1000) {
    AppOptions options;  // a window (on SDL's dummy driver in CI)
    options.Width = 270;
    options.Height = 480;
    options.DataDir = data.Path().string();
    auto app = std::make_unique<SdlApplication>(AppInfo{"IdleWakeGame", "1.0", ""}, options);
    app->IdleWakeMilliseconds = wakeMilliseconds;  // by default far longer than the waits below
    app->RegisterScene(0, "Empty", [](Scene&) {});
    if (!app->Start()) return nullptr;
    for (int i = 0; i < 3; ++i) app->RunFrame();  // the first one draws, the next two find nothing to do
    return app;
}

TEST(SdlMainLoop, IdleLoopWakesWhenATimerIsDue) {
    LogCapture log;
    TemporaryFolder data;
    auto app = StartIdleWindow(data);
    ASSERT_NE(app, nullptr);

    std::optional<double> firedAt;
    auto* host = GameObject::Create("TimerHost")->AddComponent<TimerHost>();
    const double due = Clock::TimeAsDouble() + 0.4;
    host->Invoke("Advance", [&firedAt] { firedAt = Clock::TimeAsDouble(); }, 0.4f);
    const std::uint64_t framesBefore = app->FramesRun();
    std::vector<int> waits;
    while (!firedAt && app->FramesRun() - framesBefore < 50) {
        ASSERT_TRUE(app->RunFrame());
        waits.push_back(app->LastIdleWait().RequestedMilliseconds);
    }

    ASSERT_TRUE(firedAt.has_value());
    EXPECT_GE(*firedAt, due);
    // The loop slept towards the timer, never past it, and not for the full wake-up period.
    ASSERT_FALSE(waits.empty());
    EXPECT_GT(waits.front(), 0);
    EXPECT_LE(waits.front(), 401);
    EXPECT_LT(app->FramesRun() - framesBefore, 10u);
}

// Asks for a frame at a later time and notes the frame clock when it comes.
class FrameAtHost : public Cloneable<FrameAtHost> {
public:
    double At = 0.0;
    std::optional<double> Reached;
    void Update() override {
        if (Clock::TimeAsDouble() < At)
            FrameRequests::RequestFrameAt(At);
        else if (!Reached)
            Reached = Clock::TimeAsDouble();
    }
};

TEST(SdlMainLoop, AFrameAskedForAtATimeLetsTheLoopSleepUntilThen) {
    LogCapture log;
    TemporaryFolder data;
    auto app = StartIdleWindow(data);
    ASSERT_NE(app, nullptr);

    // Made inside a frame, as the game makes what asks for frames.
    FrameAtHost* host = nullptr;
    MainThread::Post([&host] {
        host = GameObject::Create("FrameAtHost")->AddComponent<FrameAtHost>();
        host->At = Clock::TimeAsDouble() + 0.3;
    });
    ASSERT_TRUE(app->RunFrame());
    ASSERT_NE(host, nullptr);
    const std::uint64_t framesBefore = app->FramesRun();
    int slept = 0;
    while (!host->Reached && app->FramesRun() - framesBefore < 60) {
        ASSERT_TRUE(app->RunFrame());
        if (app->LastIdleWait().Slept && app->LastIdleWait().RequestedMilliseconds > 100) ++slept;
    }

    ASSERT_TRUE(host->Reached.has_value());
    EXPECT_GE(*host->Reached, host->At);
    EXPECT_LT(*host->Reached, host->At + 0.1);
    EXPECT_GE(slept, 1) << "the loop slept towards the time instead of running frames";
    EXPECT_LT(app->FramesRun() - framesBefore, 10u);
}

TEST(SdlMainLoop, WithNothingDueTheIdleLoopSleepsUntilAnEventAndBuildsNoDrawList) {
    LogCapture log;
    TemporaryFolder data;
    auto app = StartIdleWindow(data, -1);
    ASSERT_NE(app, nullptr);
    const std::uint64_t built = app->DrawListsBuilt(), drawn = app->FramesDrawn();

    // An event that is no input wakes the loop, and nothing is built for it.
    std::thread pusher([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    });
    ASSERT_TRUE(app->RunFrame());
    pusher.join();
    EXPECT_TRUE(app->LastIdleWait().Slept);
    EXPECT_EQ(app->LastIdleWait().RequestedMilliseconds, -1);  // no time limit
    EXPECT_TRUE(app->LastIdleWait().WokenByEvent);
    EXPECT_EQ(app->DrawListsBuilt(), built);
    EXPECT_EQ(app->FramesDrawn(), drawn);

    // A post may change the scene: that frame builds its list (and finds it unchanged).
    std::thread poster([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        MainThread::Post([] {});
    });
    ASSERT_TRUE(app->RunFrame());
    poster.join();
    EXPECT_EQ(app->DrawListsBuilt(), built + 1);
    EXPECT_EQ(app->FramesDrawn(), drawn);
}

TEST(SdlMainLoop, PostFromAnotherThreadWakesTheIdleLoop) {
    LogCapture log;
    TemporaryFolder data;
    auto app = StartIdleWindow(data);
    ASSERT_NE(app, nullptr);

    bool ran = false;
    std::thread poster([&ran] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        MainThread::Post([&ran] { ran = true; });
    });
    SdlApplication::IdleWait wait;
    for (int frame = 0; frame < 20 && !ran && app->RunFrame(); ++frame) wait = app->LastIdleWait();
    poster.join();
    MainThread::Clear();

    EXPECT_TRUE(ran);
    // The frame that ran the post did not sleep, or its sleep was ended by the
    // post rather than by the one-second wake-up.
    EXPECT_TRUE(wait.RequestedMilliseconds < 0 || wait.WokenByEvent);
}

}  // namespace
}  // namespace Engine::Testing
