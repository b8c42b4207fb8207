/*
 * Runs the curl web access against a small HTTP server on the same machine and checks how each
 * kind of answer ends. Get returns an AsyncResult at once, while a worker does the transfer and
 * posts the outcome to the main-thread queue. A result therefore becomes done only when the test
 * runs that queue, which Await does in a loop. The queue is shared by the whole process, so it is
 * cleared around the tests. Besides single outcomes, the tests cover requests running side by
 * side, cancelling at shutdown, the https rule and the check of certificates.
 */
#include "platform/curl/CurlWebRequests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/MainThread.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using Engine::AsyncResult;
using Engine::CurlWebRequests;
using Engine::MainThread;
using Engine::WebRequest;
using Engine::WebResponse;
using Engine::WebResult;
using Engine::WebUrlPolicy;
using TestSupport::LocalHttpServer;

// Runs what the worker posted until `result` arrives, for at most `seconds`
// of wall time (a bound against a hang, not a measure of speed).
bool Await(const AsyncResult<WebResponse>& result, double seconds = 20.0) {
    // A steady clock keeps the limit right even if the system time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Sleeping alone would never see the result: it is set by a posted callback that runs on this
    // thread. The short sleep keeps the loop from using up a processor.
    while (!result.IsDone() && std::chrono::steady_clock::now() < end) {
        MainThread::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return result.IsDone();
}

// Cases that are meant to time out pass a short total; the limit for connecting stays the same.
WebRequest To(std::string url, double totalSeconds = 10.0) {
    WebRequest request;
    request.Url = std::move(url);
    request.ConnectTimeoutSeconds = 5.0;
    request.TotalTimeoutSeconds = totalSeconds;
    return request;
}

class CurlWebRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Callbacks left from an earlier test would otherwise run in this test's first RunPending.
        MainThread::Clear();
        ASSERT_TRUE(_server.Start());
    }
    void TearDown() override { MainThread::Clear(); }

    LocalHttpServer _server;
};

// Status is what the response carries besides its result: 0 if no answer came at all, 200 if the
// answer had begun before the request was ended, 302 if it ended at a redirect.
struct FaultCase {
    const char* Path;
    double TotalSeconds;
    WebResult Expected;
    long Status;
};

TEST_F(CurlWebRequestsTest, EveryAnswerOfTheServerEndsAsExpectedAllRunningSideBySide) {
    const FaultCase cases[] = {
        {"/good", 10.0, WebResult::Success, 200},
        // The web access does not judge a body: the reader of the file does.
        {"/html", 10.0, WebResult::Success, 200},
        {"/malformed", 10.0, WebResult::Success, 200},
        {"/empty", 10.0, WebResult::Success, 200},
        {"/redirect-good", 10.0, WebResult::Success, 200},
        {"/missing", 10.0, WebResult::ProtocolError, 404},
        {"/hang", 1.0, WebResult::Timeout, 0},
        {"/trickle", 2.0, WebResult::Timeout, 200},
        {"/huge", 10.0, WebResult::TooLarge, 200},
        {"/huge-chunked", 10.0, WebResult::TooLarge, 200},
        {"/redirect-http", 10.0, WebResult::Refused, 302},
        {"/loop", 10.0, WebResult::TooManyRedirects, 302},
    };
    // This policy admits the plain http of the local server, which the default one refuses.
    CurlWebRequests web(WebUrlPolicy(true));
    std::vector<AsyncResult<WebResponse>> results;
    // All requests are started before the first is awaited, so they overlap and the slow ones do
    // not add up.
    for (const auto& c : cases) results.push_back(web.Get(To(_server.Url(c.Path), c.TotalSeconds)));
    // Appended after the table's requests, so results[i] still belongs to cases[i] and this one is
    // at the back.
    results.push_back(web.Get(To(LocalHttpServer::RefusedUrl())));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(Await(results[i])) << cases[i].Path;
        const WebResponse& response = results[i].Result();
        EXPECT_EQ(response.Result, cases[i].Expected) << cases[i].Path << ": " << response.Error;
        EXPECT_EQ(response.Status, cases[i].Status) << cases[i].Path;
        // An error text is present exactly when the request failed.
        EXPECT_EQ(response.Succeeded(), response.Error.empty()) << cases[i].Path << ": " << response.Error;
        if (!response.Succeeded()) {
            // A failed request hands over no partial body, not even where the status 200 had
            // already arrived, as with /trickle and /huge.
            EXPECT_TRUE(response.Body.empty()) << cases[i].Path;
        }
    }
    ASSERT_TRUE(Await(results.back()));
    EXPECT_EQ(results.back().Result().Result, WebResult::ConnectionError) << results.back().Result().Error;

    // The fixed indices follow the rows of the table: 2 is /malformed, 4 is /redirect-good and 10
    // is /redirect-http. Inserting a row above them shifts these checks.
    EXPECT_EQ(results[0].Result().Body, LocalHttpServer::GoodJson);
    EXPECT_EQ(results[4].Result().Body, LocalHttpServer::GoodJson);
    EXPECT_EQ(results[4].Result().FinalUrl, _server.Url("/good"));
    EXPECT_EQ(results[2].Result().Body, R"({"products":[{"id":"app_one",)");
    // Three redirects are followed, the fourth is not; the plain-http target is never contacted.
    EXPECT_EQ(_server.Hits("/loop"), 4);
    // One hit is the direct request and the other comes through /redirect-good.
    EXPECT_EQ(_server.Hits("/good"), 2);
    EXPECT_NE(results[10].Result().Error.find("redirects to http://localhost"), std::string::npos)
        << results[10].Result().Error;
}

TEST_F(CurlWebRequestsTest, AHangingServerHoldsBackNoOtherRequestAndShutdownCancelsIt) {
    auto web = std::make_unique<CurlWebRequests>(WebUrlPolicy(true));
    // The limit of 30 seconds lies beyond the 20 that Await waits at most, so neither slow request
    // can time out while the good one is awaited.
    auto hanging = web->Get(To(_server.Url("/hang"), 30.0));
    auto trickling = web->Get(To(_server.Url("/trickle"), 30.0));
    auto good = web->Get(To(_server.Url("/good")));
    ASSERT_TRUE(Await(good));
    EXPECT_TRUE(good.Result().Succeeded());
    EXPECT_FALSE(hanging.IsDone());
    EXPECT_FALSE(trickling.IsDone());

    // Destroying the client ends the open requests. Their results are queued by the time the
    // destructor returns, so a single RunPending delivers both.
    web.reset();
    MainThread::RunPending();
    ASSERT_TRUE(hanging.IsDone());
    EXPECT_EQ(hanging.Result().Result, WebResult::Cancelled);
    EXPECT_EQ(trickling.Result().Result, WebResult::Cancelled);
}

TEST_F(CurlWebRequestsTest, TheShippedPolicySendsNothingButHttps) {
    CurlWebRequests web;
    auto plain = web.Get(To(_server.Url("/good")));
    EXPECT_FALSE(plain.IsDone()) << "even a refusal arrives in a later frame";
    ASSERT_TRUE(Await(plain));
    EXPECT_EQ(plain.Result().Result, WebResult::Refused);
    // The refusal comes before anything is sent, so the server sees no request.
    EXPECT_EQ(_server.Hits("/good"), 0);
}

TEST(CurlWebRequestsTlsTest, TheServersCertificateIsVerifiedAndAnUntrustedOneEndsTheRequest) {
    const auto folder = std::filesystem::temp_directory_path() / ("cw_tls_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string cert = (folder / "cert.pem").string();
    const std::string key = (folder / "key.pem").string();
    const std::string command = std::string(CW_OPENSSL_COMMAND) +
                                " req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
                                " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                key + "' -out '" + cert + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    MainThread::Clear();
    {
        // The block ends the clients and the server before the folder with their certificate is
        // removed.
        LocalHttpServer server;
        ASSERT_TRUE(server.StartTls(cert, key));
        CurlWebRequests web;
        auto untrusted = web.Get(To(server.Url("/good")));
        ASSERT_TRUE(Await(untrusted));
        EXPECT_EQ(untrusted.Result().Result, WebResult::ConnectionError) << untrusted.Result().Error;
        // The connection fails during the handshake, before the request itself is sent.
        EXPECT_EQ(server.Hits("/good"), 0);

        // Accepts the certificate made above. The same request now succeeds, which shows that the
        // earlier failure came from the verification.
        CurlWebRequests trusting(WebUrlPolicy(), cert);
        auto trusted = trusting.Get(To(server.Url("/good")));
        ASSERT_TRUE(Await(trusted));
        EXPECT_TRUE(trusted.Result().Succeeded()) << trusted.Result().Error;
        EXPECT_EQ(trusted.Result().Body, LocalHttpServer::GoodJson);
        // The same server under a name its certificate does not hold.
        const std::string byName = "https://localhost:" + std::to_string(server.Port()) + "/good";
        auto wrongHost = trusting.Get(To(byName));
        ASSERT_TRUE(Await(wrongHost));
        EXPECT_EQ(wrongHost.Result().Result, WebResult::ConnectionError) << wrongHost.Result().Error;
        EXPECT_EQ(server.Hits("/good"), 1);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
