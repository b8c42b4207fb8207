// The online check: its timing, when the flag changes and is announced, and
// what every answer of a real server (through libcurl) makes of it.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/curl/CurlWebRequests.h"
#include "platform/net/FakeWebRequests.h"
#include "platform/net/WebRequests.h"
#include "services/OnlineStatusData.h"
#include "services/OnlineStatusSystem.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/WorldFixture.h"

namespace {

using Crosswords::MetagameEvents;
using Crosswords::OnlineStatusData;
using Crosswords::OnlineStatusSystem;
using Engine::LogType;

constexpr const char* PingUrl = "https://www.zorvik-crosswords.example/";

// The flag, the system and an object that owns the checking task and counts
// the announcements, over the web access the test installs.
class OnlineStatusTest : public Engine::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto fake = std::make_unique<Engine::FakeWebRequests>();
        Fake = fake.get();
        _previousWeb = Engine::WebRequests::Install(std::move(fake));
    }
    void TearDown() override {
        if (_owner != nullptr) Engine::DestroyImmediate(_owner);
        Engine::WebRequests::Install(std::move(_previousWeb));
        WorldFixture::TearDown();
    }

    void StartChecks(std::string url = PingUrl) {
        System = std::make_unique<OnlineStatusSystem>(std::move(url), 5.0f);
        System->Data = &Data;
        _owner = Engine::GameObject::Create("Pipeline");
        auto* listener = _owner->AddComponent<Crosswords::EventsListener>();
        listener->Subscribe(MetagameEvents::OnlineStatusChanged, [this] { ++Changes; });
        listener->StartTask(System->RunChecks());
    }
    // Frames of 1/10 s until the clock reaches `time`.
    void RunUntil(double time) {
        while (Now() < time - 1e-9) Step(Now() + 0.1 > time ? time - Now() : 0.1);
    }
    std::size_t OnlineLines() const {
        std::size_t lines = 0;
        for (const auto& text : const_cast<OnlineStatusTest*>(this)->Log().Texts(LogType::Info))
            lines += text.starts_with("IsOnline: ");
        return lines;
    }

    Engine::FakeWebRequests* Fake = nullptr;
    OnlineStatusData Data;
    std::unique_ptr<OnlineStatusSystem> System;
    int Changes = 0;
    Engine::GameObject* _owner = nullptr;

private:
    std::unique_ptr<Engine::IWebRequests> _previousWeb;
};

TEST_F(OnlineStatusTest, AnOnlineDeviceIsOfflineForFiveSecondsThenAnnouncedOnce) {
    Fake->RespondOk(PingUrl, "<html>ok</html>");
    StartChecks();
    RunUntil(4.9);
    EXPECT_FALSE(Data.IsOnline);
    EXPECT_EQ(Changes, 0);
    EXPECT_TRUE(Fake->Sent().empty());

    RunUntil(5.2);
    ASSERT_EQ(Fake->Sent().size(), 1u);
    EXPECT_EQ(Fake->Sent()[0].Url, PingUrl);
    EXPECT_TRUE(Data.IsOnline);
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(Log().Contains(LogType::Info, "IsOnline: True"));

    // Staying online: a check every five seconds, nothing more announced.
    RunUntil(30.0);
    EXPECT_EQ(Fake->Sent().size(), 5u);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(OnlineLines(), 1u);
}

TEST_F(OnlineStatusTest, FailuresWhileOfflineLogAndAnnounceNothing) {
    Engine::WebResponse notFound;
    notFound.Result = Engine::WebResult::ProtocolError;
    notFound.Status = 404;
    Fake->Respond(PingUrl, notFound);
    StartChecks();
    RunUntil(60.0);
    EXPECT_GE(Fake->Sent().size(), 10u);
    EXPECT_FALSE(Data.IsOnline);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(OnlineLines(), 0u);
}

TEST_F(OnlineStatusTest, LosingTheNetworkGoesOfflineAtTheNextCheckWithoutARequest) {
    Fake->RespondOk(PingUrl);
    StartChecks();
    RunUntil(6.0);
    ASSERT_TRUE(Data.IsOnline);
    Fake->SetNetworkAvailable(false);
    RunUntil(10.5);
    EXPECT_FALSE(Data.IsOnline);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Fake->Sent().size(), 1u);
    EXPECT_TRUE(Log().Contains(LogType::Info, "IsOnline: False"));
    RunUntil(30.0);
    EXPECT_EQ(Changes, 2);

    // Back again, and a failing request takes it away once more.
    Fake->SetNetworkAvailable(true);
    RunUntil(35.5);
    EXPECT_TRUE(Data.IsOnline);
    Fake->Respond(PingUrl, Engine::WebResponse{});
    RunUntil(40.5);
    EXPECT_FALSE(Data.IsOnline);
    EXPECT_EQ(Changes, 4);
}

TEST_F(OnlineStatusTest, ASlowAnswerDelaysTheNextCheckAndEndsWithItsOwner) {
    Fake->RespondOk(PingUrl);
    Fake->Hold(true);
    StartChecks();
    RunUntil(25.0);
    EXPECT_EQ(Fake->Sent().size(), 1u) << "the next wait begins only when the check is complete";
    EXPECT_FALSE(Data.IsOnline);
    Fake->ReleaseHeld();
    RunUntil(25.2);
    EXPECT_TRUE(Data.IsOnline);
    Fake->Hold(false);
    RunUntil(30.0);
    EXPECT_EQ(Fake->Sent().size(), 1u);
    RunUntil(30.4);
    EXPECT_EQ(Fake->Sent().size(), 2u);

    Engine::DestroyImmediate(_owner);
    _owner = nullptr;
    RunUntil(60.0);
    EXPECT_EQ(Fake->Sent().size(), 2u);
}

// The same check through libcurl against the local server: what each answer
// makes of the flag. The server and the web access are real; the frame clock
// is pushed by hand while the wall clock waits for the worker.
class OnlineStatusServerTest : public OnlineStatusTest {
protected:
    void SetUp() override {
        OnlineStatusTest::SetUp();
        ASSERT_TRUE(Server.Start());
        Engine::WebRequests::Install(std::make_unique<Engine::CurlWebRequests>(Engine::WebUrlPolicy(true)));
        Fake = nullptr;
    }
    void TearDown() override {
        Engine::WebRequests::Install(nullptr);  // before the server, so that no transfer waits on it
        OnlineStatusTest::TearDown();
    }
    // The five seconds before a check, then frames until the server has seen
    // `path` (at most 10 s of wall time; none for a refused connection) and a
    // few more that carry the posted answer over.
    void RunOneCheck(const std::string& path = {}) {
        RunUntil(Now() + 5.0);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!path.empty() && Server.Hits(path) == 0 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step(0.01);
        }
        // The answer is posted once the transfer is complete; a few frames carry it over.
        for (int i = 0; i < 50; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step(0.01);
        }
    }

    TestSupport::LocalHttpServer Server;
};

TEST_F(OnlineStatusServerTest, OnlyACompleteSuccessfulAnswerCountsAsOnline) {
    struct Case {
        const char* Path;
        bool Online;
    };
    const Case cases[] = {
        {"/good", true},
        // A captive portal's page is a successful answer; its body is not read.
        {"/html", true},
        {"/empty", true},
        {"/missing", false},
        {"/redirect-http", false},
        {"/loop", false},
        {"/huge", false},
        {"/huge-chunked", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        Data.IsOnline = false;
        Changes = 0;
        if (_owner != nullptr) Engine::DestroyImmediate(_owner);
        StartChecks(Server.Url(c.Path));
        RunOneCheck(c.Path);
        EXPECT_EQ(Data.IsOnline, c.Online);
        EXPECT_EQ(Changes, c.Online ? 1 : 0);
    }
}

TEST_F(OnlineStatusServerTest, ARefusedOrSilentServerKeepsTheGameOfflineAndRunning) {
    StartChecks(TestSupport::LocalHttpServer::RefusedUrl());
    RunOneCheck();
    EXPECT_FALSE(Data.IsOnline);
    EXPECT_EQ(Changes, 0);

    Engine::DestroyImmediate(_owner);
    StartChecks(Server.Url("/hang"));
    RunOneCheck("/hang");
    // The frames go on while the request hangs; no second check starts.
    const auto framesBefore = Now();
    RunUntil(Now() + 60.0);
    EXPECT_GT(Now(), framesBefore + 59.0);
    EXPECT_EQ(Server.Hits("/hang"), 1);
    EXPECT_FALSE(Data.IsOnline);
    EXPECT_EQ(Changes, 0);
}

}  // namespace
