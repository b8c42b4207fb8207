/*
 * Records each request and answers it from a map keyed by address, posting the answer to the main
 * thread at once or, while held, when ReleaseHeld runs.
 */
#include "platform/net/FakeWebRequests.h"

#include <utility>

#include "platform/core/MainThread.h"

namespace Engine {

AsyncResult<WebResponse> FakeWebRequests::Get(const WebRequest& request) {
    _sent.push_back(request);
    AsyncResult<WebResponse> result;
    if (_hold) {
        _held.push_back({request, result});
        return result;
    }
    // The answer is picked now, so a Respond made before the post runs does not change it.
    MainThread::Post([result, response = AnswerFor(request)] { result.SetResult(response); });
    return result;
}

void FakeWebRequests::Respond(const std::string& url, WebResponse response) {
    // Without a scripted final address, the response counts as not redirected.
    if (response.FinalUrl.empty()) response.FinalUrl = url;
    _answers[url] = std::move(response);
}

void FakeWebRequests::RespondOk(const std::string& url, std::string body) {
    WebResponse response;
    response.Result = WebResult::Success;
    response.Status = 200;
    response.Body = std::move(body);
    Respond(url, std::move(response));
}

void FakeWebRequests::ReleaseHeld() {
    std::vector<Pending> held = std::exchange(_held, {});
    // Answers are looked up at release, so a Respond made while requests were held still counts.
    // The hold itself stays on until Hold(false).
    for (auto& pending : held)
        MainThread::Post([result = pending.Result, response = AnswerFor(pending.Request)] { result.SetResult(response); });
}

WebResponse FakeWebRequests::AnswerFor(const WebRequest& request) const {
    if (auto found = _answers.find(request.Url); found != _answers.end()) return found->second;
    WebResponse failed;
    failed.Result = WebResult::ConnectionError;
    failed.Error = "no answer scripted for " + request.Url;
    return failed;
}

}  // namespace Engine
