/*
 * Checks the scripted web access that answers from prepared responses without a network, and what
 * happens when no web access is installed. As with real requests, Get never answers inside the
 * call: the result arrives when the main-thread queue is run. Each test clears that shared queue
 * first, so that no leftover callbacks run in it.
 */
#include "platform/net/FakeWebRequests.h"

#include <gtest/gtest.h>

#include "platform/core/MainThread.h"
#include "platform/net/WebRequests.h"

namespace {

using Engine::FakeWebRequests;
using Engine::MainThread;
using Engine::WebRequest;
using Engine::WebResult;

WebRequest To(const char* url) {
    WebRequest request;
    request.Url = url;
    return request;
}

TEST(FakeWebRequestsTest, AnswersInALaterFrameAndHeldAnswersWaitForRelease) {
    MainThread::Clear();
    FakeWebRequests web;
    web.RespondOk("https://a.example/", "body");
    auto answered = web.Get(To("https://a.example/"));
    // No response was prepared for this address, so the request ends with a connection error
    // instead of staying open.
    auto unknown = web.Get(To("https://b.example/"));
    EXPECT_FALSE(answered.IsDone()) << "never inside the call";
    MainThread::RunPending();
    ASSERT_TRUE(answered.IsDone());
    EXPECT_EQ(answered.Result().Body, "body");
    EXPECT_EQ(answered.Result().Status, 200);
    EXPECT_EQ(unknown.Result().Result, WebResult::ConnectionError);

    web.Hold(true);
    auto held = web.Get(To("https://a.example/"));
    MainThread::RunPending();
    EXPECT_FALSE(held.IsDone());
    // The answer is kept back even though the queue has run, until ReleaseHeld lets it go.
    EXPECT_EQ(web.HeldCount(), 1u);
    web.ReleaseHeld();
    MainThread::RunPending();
    EXPECT_TRUE(held.Result().Succeeded());
    // Counts the answered, the unknown and the held request alike.
    EXPECT_EQ(web.Sent().size(), 3u);
}

TEST(FakeWebRequestsTest, WithNothingInstalledThereIsNoNetworkAndRequestsAreCancelled) {
    MainThread::Clear();
    // Even with nothing installed, Current gives an object that can be called. It reports no
    // network and completes the request as cancelled, so callers need no check for null.
    Engine::WebRequests::Install(nullptr);
    auto& web = Engine::WebRequests::Current();
    EXPECT_FALSE(web.IsAnyNetworkAvailable());
    auto result = web.Get(To("https://a.example/"));
    MainThread::RunPending();
    EXPECT_EQ(result.Result().Result, WebResult::Cancelled);
}

}  // namespace
