#pragma once
// Keeps OnlineStatusData following the network. The checking task repeats
// forever: wait PingDelay seconds, then check. A check asks the platform
// whether any network is there and, when it is, requests PingUrl; the next
// wait begins only when the request has finished, so a slow server delays the
// next check and never a frame. The flag is written, logged ("IsOnline: True")
// and announced on OnlineStatusChanged only when it changes.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/AsyncResult.h"
#include "platform/core/Task.h"
#include "platform/net/WebResponse.h"

namespace Crosswords {

class OnlineStatusData;

class OnlineStatusSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.OnlineStatusSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&OnlineStatusSystem::Data);
    }

    // `pingUrl`: the address whose answer means "online"; `pingDelay`: seconds between checks.
    OnlineStatusSystem(std::string pingUrl, float pingDelay);

    OnlineStatusData* Data = nullptr;
    const std::string PingUrl;
    const float PingDelay;

    // The checking task; the composition root runs it on its own object, so
    // it ends with the scene.
    Engine::Task RunChecks();
    // The first half of one check: decides at once when there is no network
    // (and returns nothing), else sends the request and returns it.
    std::optional<Engine::AsyncResult<Engine::WebResponse>> BeginCheck();
    // The second half: the request's outcome sets the flag.
    void FinishCheck(const Engine::WebResponse& response);
    void SetIsOnline(bool isOnline);

private:
    bool IsOnline() const;
};

}  // namespace Crosswords
