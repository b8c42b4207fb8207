#pragma once
// A web access for tests: answers scripted per address, a network switch,
// the requests it was sent, and answers that can be held back to model a
// server that is slow to reply. Answers arrive like the real ones, through
// MainThread::Post, i.e. in the next frame at the earliest.

#include <map>
#include <string>
#include <vector>

#include "platform/net/IWebRequests.h"

namespace Engine {

class FakeWebRequests final : public IWebRequests {
public:
    AsyncResult<WebResponse> Get(const WebRequest& request) override;
    bool IsAnyNetworkAvailable() override { return _networkAvailable; }

    void SetNetworkAvailable(bool available) { _networkAvailable = available; }
    // The answer to every later request for `url`. An address with no answer
    // fails with WebResult::ConnectionError.
    void Respond(const std::string& url, WebResponse response);
    // A 200 response with `body`.
    void RespondOk(const std::string& url, std::string body = {});
    // While held, requests wait; ReleaseHeld delivers them in the order sent.
    void Hold(bool hold) { _hold = hold; }
    void ReleaseHeld();

    const std::vector<WebRequest>& Sent() const { return _sent; }
    std::size_t HeldCount() const { return _held.size(); }

private:
    WebResponse AnswerFor(const WebRequest& request) const;

    struct Pending {
        WebRequest Request;
        AsyncResult<WebResponse> Result;
    };
    bool _networkAvailable = true;
    bool _hold = false;
    std::map<std::string, WebResponse> _answers;
    std::vector<WebRequest> _sent;
    std::vector<Pending> _held;
};

}  // namespace Engine
