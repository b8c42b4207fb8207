/*
 * Answers each request with a Cancelled response that names its address. Posting it lets the
 * caller receive the result object before it is completed.
 */
#include "platform/net/OfflineWebRequests.h"

#include "platform/core/MainThread.h"

namespace Engine {

AsyncResult<WebResponse> OfflineWebRequests::Get(const WebRequest& request) {
    AsyncResult<WebResponse> result;
    WebResponse response;
    response.Result = WebResult::Cancelled;
    response.Error = "no network access in this build: " + request.Url;
    MainThread::Post([result, response = std::move(response)] { result.SetResult(response); });
    return result;
}

}  // namespace Engine
