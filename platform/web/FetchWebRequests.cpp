/*
 * Runs each GET as one browser fetch and turns its outcome into a WebResponse. Get checks the
 * address, starts the fetch and files the caller's result in _pending under the fetch pointer. The
 * browser later calls Finished, which finds the object through userData and passes on to Deliver;
 * that takes the job out of _pending, classifies the answer and closes the fetch. Refusals,
 * failures to start and cancellations leave through Post as well, so a caller handles one kind of
 * delivery.
 */
#include "platform/web/FetchWebRequests.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string>
#include <utility>

#include "platform/core/MainThread.h"
#include "platform/web/BrowserPage.h"

namespace Engine {

FetchWebRequests::FetchWebRequests(WebUrlPolicy policy) : _policy(std::move(policy)) {}

FetchWebRequests::~FetchWebRequests() {
    // Closing a fetch in flight aborts it without calling back.
    auto pending = std::exchange(_pending, {});
    for (auto& [fetch, job] : pending) {
        emscripten_fetch_close(fetch);
        WebResponse cancelled;
        cancelled.Result = WebResult::Cancelled;
        cancelled.Error = "the web access was shut down";
        Post(job.Result, std::move(cancelled));
    }
}

// The lambda holds its own copy of the result handle and the response, so neither the caller's
// variables nor this object need to live until it runs.
void FetchWebRequests::Post(const AsyncResult<WebResponse>& result, WebResponse response) {
    MainThread::Post([result, response = std::move(response)] { result.SetResult(response); });
}

AsyncResult<WebResponse> FetchWebRequests::Get(const WebRequest& request) {
    AsyncResult<WebResponse> result;
    if (std::string refused = _policy.Check(request.Url); !refused.empty()) {
        WebResponse response;
        response.Result = WebResult::Refused;
        response.Error = refused;
        Post(result, std::move(response));
        return result;
    }
    emscripten_fetch_attr_t attr;
    // Must come before the assignments below, since it clears the whole structure.
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Seconds to whole milliseconds: 2.5 becomes 2500.
    attr.timeoutMSecs = static_cast<unsigned long>(request.TotalTimeoutSeconds * 1000.0);
    attr.userData = this;
    // Both outcomes share one handler; Deliver tells them apart by the status.
    attr.onsuccess = &FetchWebRequests::Finished;
    attr.onerror = &FetchWebRequests::Finished;
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, request.Url.c_str());
    if (!fetch) {
        WebResponse response;
        response.Result = WebResult::ConnectionError;
        response.Error = "the browser did not start the request";
        Post(result, std::move(response));
        return result;
    }
    _pending.emplace(fetch, Pending{result, request});
    return result;
}

void FetchWebRequests::Finished(emscripten_fetch_t* fetch) {
    static_cast<FetchWebRequests*>(fetch->userData)->Deliver(fetch);
}

void FetchWebRequests::Deliver(emscripten_fetch_t* fetch) {
    auto found = _pending.find(fetch);
    if (found == _pending.end()) {
        emscripten_fetch_close(fetch);
        return;
    }
    Pending job = std::move(found->second);
    // Taken out before the answer is judged, so the destructor cannot report the same job as
    // cancelled too.
    _pending.erase(found);

    WebResponse response;
    response.Status = fetch->status;
    response.FinalUrl = fetch->url ? fetch->url : job.Request.Url;
    const auto bytes = static_cast<std::size_t>(fetch->numBytes);
    // Has to be tested before the status range: a status of 0 is also below 200 and would be
    // reported as a protocol error.
    if (fetch->readyState == 4 && fetch->status == 0 && fetch->totalBytes == 0 && fetch->numBytes == 0) {
        // No answer reached the page: no network, a refused connection, or an
        // answer the browser withheld (cross-origin rules), or the time-out.
        response.Result = WebResult::ConnectionError;
        response.Error = "no answer from " + job.Request.Url + (fetch->statusText[0] ? std::string(" (") + fetch->statusText + ")" : std::string());
    } else if (fetch->status < 200 || fetch->status > 299) {
        response.Result = WebResult::ProtocolError;
        response.Error = "HTTP status " + std::to_string(fetch->status) + " from " + job.Request.Url;
    } else if (bytes > job.Request.MaxBodyBytes) {
        // A body of exactly MaxBodyBytes still passes; one byte more ends here, and Body stays
        // empty.
        response.Result = WebResult::TooLarge;
        response.Error = "the answer is larger than " + std::to_string(job.Request.MaxBodyBytes) + " bytes";
    } else if (std::string refused = _policy.Check(response.FinalUrl); !refused.empty()) {
        response.Result = WebResult::Refused;
        response.Error = refused;
    } else {
        response.Result = WebResult::Success;
        response.Body.assign(fetch->data, bytes);
    }
    // Frees the fetch and its data, so the body, address and status text must have been copied by
    // now.
    emscripten_fetch_close(fetch);
    Post(job.Result, std::move(response));
}

bool FetchWebRequests::IsAnyNetworkAvailable() { return BrowserPage::IsOnline(); }

}  // namespace Engine
