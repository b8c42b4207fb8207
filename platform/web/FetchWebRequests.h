#pragma once
// The web access of the browser build: each GET is one browser request
// (emscripten_fetch, the page's XMLHttpRequest), so the browser's TLS, cache
// and cross-origin rules apply. Results come back through MainThread::Post.
//
// The address must pass the URL policy (https only) before the request starts,
// and the address the answer finally came from must pass it too; the browser
// follows redirects itself and does not tell how many there were. The total
// time-out and the body size limit are the request's own; a connection that
// fails (no network, a refused cross-origin answer) arrives as status 0.
//
// Destroying the object cancels the requests in flight: their results report
// WebResult::Cancelled.

#include <map>
#include <memory>

#include "platform/net/IWebRequests.h"
#include "platform/net/WebUrlPolicy.h"

struct emscripten_fetch_t;

namespace Engine {

class FetchWebRequests final : public IWebRequests {
public:
    explicit FetchWebRequests(WebUrlPolicy policy = WebUrlPolicy());
    ~FetchWebRequests() override;
    FetchWebRequests(const FetchWebRequests&) = delete;
    FetchWebRequests& operator=(const FetchWebRequests&) = delete;

    AsyncResult<WebResponse> Get(const WebRequest& request) override;
    bool IsAnyNetworkAvailable() override;

private:
    struct Pending {
        AsyncResult<WebResponse> Result;
        WebRequest Request;
    };
    static void Finished(emscripten_fetch_t* fetch);
    void Deliver(emscripten_fetch_t* fetch);
    static void Post(const AsyncResult<WebResponse>& result, WebResponse response);

    WebUrlPolicy _policy;
    std::map<emscripten_fetch_t*, Pending> _pending;
};

}  // namespace Engine
