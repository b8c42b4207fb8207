// The online check inside either game, as the composition root wires it: the
// address and period of the game's profile, the flag in the injector, and a
// game that plays on while the network says nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/GameProfile.h"
#include "platform/net/FakeWebRequests.h"
#include "platform/net/WebRequests.h"
#include "services/OnlineStatusData.h"
#include "tests/screens/MainSceneWorld.h"

namespace {

using Assets::Scripts::Build::GameProfile;
using Assets::Scripts::Build::TargetGame;
using Crosswords::OnlineStatusData;

class OnlineStatusGameTest : public ScreensTests::MainSceneWorld, public ::testing::WithParamInterface<TargetGame> {
protected:
    void SetUp() override {
        MainSceneWorld::SetUp();
        auto fake = std::make_unique<Engine::FakeWebRequests>();
        Fake = fake.get();
        _previousWeb = Engine::WebRequests::Install(std::move(fake));
    }
    void TearDown() override {
        MainSceneWorld::TearDown();
        Engine::WebRequests::Install(std::move(_previousWeb));
    }
    const OnlineStatusData& Flag() const { return *Injector().Get<OnlineStatusData>(); }
    std::string PingUrl() const { return std::string(GameProfile::For(GetParam()).OnlineCheckUrl); }
    // The checks among the requests (the game also fetches its other-apps and links files at start).
    std::size_t PingsSent() const {
        std::size_t pings = 0;
        for (const auto& request : Fake->Sent()) pings += request.Url == PingUrl() ? 1 : 0;
        return pings;
    }

    Engine::FakeWebRequests* Fake = nullptr;

private:
    std::unique_ptr<Engine::IWebRequests> _previousWeb;
};

TEST_P(OnlineStatusGameTest, TheGameChecksItsOwnAddressEveryFiveSecondsFromStart) {
    EXPECT_EQ(PingUrl().rfind("https://", 0), 0u) << "a shipped address is https";
    Fake->RespondOk(PingUrl());
    OpenAtMenu(GetParam());
    Wait(4.8);
    EXPECT_EQ(PingsSent(), 0u);
    EXPECT_FALSE(Flag().IsOnline);
    Wait(0.4);
    EXPECT_EQ(PingsSent(), 1u);
    EXPECT_TRUE(Flag().IsOnline);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Info, "IsOnline: True"));
}

TEST_P(OnlineStatusGameTest, WithNoAnswerTheGamePlaysOnOffline) {
    Fake->Hold(true);  // the first check never ends
    Open(GetParam());
    Wait(20.0);
    EXPECT_EQ(PingsSent(), 1u);
    EXPECT_FALSE(Flag().IsOnline);
    // A letter typed while the request waits is there at once.
    auto* cell = Selection().SelectedCell;
    ASSERT_NE(cell, nullptr);
    Key(Engine::KeyCode::Q, "q");
    EXPECT_EQ(cell->CurrentLetter, "Q");
    EXPECT_FALSE(Log().Contains(Engine::LogType::Info, "IsOnline:"));
}

INSTANTIATE_TEST_SUITE_P(BothGames, OnlineStatusGameTest,
                         ::testing::Values(TargetGame::ZorvikCrosswords, TargetGame::LumethCrosswords),
                         [](const auto& info) { return Engine::EnumToString(info.param); });

}  // namespace
