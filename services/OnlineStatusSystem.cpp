/*
 * Polls an address and turns the outcome into the shared online flag. RunChecks waits, calls
 * BeginCheck, awaits the request it hands back and gives the response to FinishCheck. Both halves
 * compare the outcome with the current flag before they call SetIsOnline, which stores, logs and
 * publishes without comparing.
 */
#include "services/OnlineStatusSystem.h"

#include <utility>

#include "frame/MetagameEvents.h"
#include "platform/core/Log.h"
#include "platform/core/TaskAwaiters.h"
#include "platform/net/WebRequests.h"
#include "services/OnlineStatusData.h"

namespace Crosswords {

OnlineStatusSystem::OnlineStatusSystem(std::string pingUrl, float pingDelay)
    : PingUrl(std::move(pingUrl)), PingDelay(pingDelay) {}

Engine::Task OnlineStatusSystem::RunChecks() {
    while (true) {
        co_await Engine::WaitForSeconds(PingDelay);
        // Empty when no network is available: BeginCheck has then settled the flag itself, and the
        // loop goes straight back to waiting.
        if (auto request = BeginCheck()) {
            const Engine::WebResponse response = co_await Engine::WaitFor(std::move(*request));
            FinishCheck(response);
        }
    }
}

std::optional<Engine::AsyncResult<Engine::WebResponse>> OnlineStatusSystem::BeginCheck() {
    Engine::IWebRequests& web = Engine::WebRequests::Current();
    if (!web.IsAnyNetworkAvailable()) {
        if (IsOnline()) SetIsOnline(false);
        return std::nullopt;
    }
    Engine::WebRequest request;
    request.Url = PingUrl;
    return web.Get(request);
}

void OnlineStatusSystem::FinishCheck(const Engine::WebResponse& response) {
    if (response.Succeeded() != IsOnline()) SetIsOnline(response.Succeeded());
}

void OnlineStatusSystem::SetIsOnline(bool isOnline) {
    // Stored before the event is published, so a listener that reads Data gets the new value.
    if (Data != nullptr) Data->IsOnline = isOnline;
    Engine::Log::Info(std::string("IsOnline: ") + (isOnline ? "True" : "False"));
    MetagameEvents::OnlineStatusChanged.Publish();
}

bool OnlineStatusSystem::IsOnline() const { return Data != nullptr && Data->IsOnline; }

}  // namespace Crosswords
