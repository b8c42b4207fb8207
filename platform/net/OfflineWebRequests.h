#pragma once
// Web access of a device with no network: nothing is ever sent.

#include "platform/net/IWebRequests.h"

namespace Engine {

class OfflineWebRequests final : public IWebRequests {
public:
    AsyncResult<WebResponse> Get(const WebRequest& request) override;
    bool IsAnyNetworkAvailable() override { return false; }
};

}  // namespace Engine
