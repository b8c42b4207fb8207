// Pause and resume notifications, and the installed device.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Device.h"
#include "platform/core/GameObject.h"
#include "tests/platform/core/Recorder.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Checks that a pause change reaches components on active objects first and added handlers second,
// and that the fixture's device is the one Engine code sees. Recorders and the handler append to
// the same Events journal, so one ordered match covers both.
class ApplicationTest : public JournalFixture {};

TEST_F(ApplicationTest, PauseAndResumeReachActiveComponentsThenHandlersOncePerChange) {
    GameObject::Create("A")->AddComponent<Recorder>(&Events, "A");
    auto* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Recorder>(&Events, "Hidden");
    hidden->SetActive(false);
    // AddComponent and SetActive have already journaled their own hooks, so the journal is emptied
    // to leave the pause calls alone.
    Events.clear();
    Application::AddPauseHandler([&](bool paused) { Events.push_back(paused ? "handler.Pause" : "handler.Resume"); });

    Application::SetPaused(true);
    // A second true is no change and must add no entries.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_THAT(Events, ElementsAre("A.Pause", "handler.Pause", "A.Resume", "handler.Resume"));
}

TEST_F(ApplicationTest, TheFixtureInstallsAFakeDeviceWhoseValuesTestsSet) {
    Device().Width = 1600;
    Device().Safe = Rect(0, 80, 1600, 2400);
    EXPECT_EQ(Engine::Device::Current().ScreenWidth(), 1600);
    EXPECT_EQ(Engine::Device::Current().SafeArea(), Rect(0, 80, 1600, 2400));
    Engine::Device::Current().SetAutorotateToLandscape(true, false);
    EXPECT_TRUE(Device().LandscapeLeftAllowed);
}

}  // namespace
}  // namespace Engine::Testing
