#pragma once
// The web access of the desktop build: libcurl's multi interface on one worker
// thread, so any number of requests run side by side and none ever waits on
// the main thread. Results come back through MainThread::Post.
//
// Every request verifies the TLS peer and host, has a connect and a total
// time-out (the total covers all redirects), a body size limit, and follows
// at most its number of redirects, each of which must pass the URL policy
// (https only). Redirects are followed here rather than by libcurl so that
// each target is checked before it is contacted.
//
// Destroying the object stops the worker at once: transfers in flight are
// dropped and their results report WebResult::Cancelled.

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/IWebRequests.h"
#include "platform/net/WebUrlPolicy.h"

namespace Engine {

class CurlWebRequests final : public IWebRequests {
public:
    // Call on the main thread before any other thread uses libcurl.
    // `trustedCertificatesFile`: a PEM file to trust instead of the system's
    // certificate store (tests with their own TLS server); empty in a game.
    explicit CurlWebRequests(WebUrlPolicy policy = WebUrlPolicy(), std::string trustedCertificatesFile = {});
    ~CurlWebRequests() override;
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    AsyncResult<WebResponse> Get(const WebRequest& request) override;
    bool IsAnyNetworkAvailable() override;

    struct Job;

private:
    void RunWorker();

    WebUrlPolicy _policy;
    std::string _trustedCertificatesFile;
    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Job>> _incoming;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace Engine
