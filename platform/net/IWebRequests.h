#pragma once
// The platform's web access: asynchronous GET requests whose results arrive
// on the main thread, and a quick answer to "is any network there at all".

#include "platform/core/AsyncResult.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebResponse.h"

namespace Engine {

class IWebRequests {
public:
    virtual ~IWebRequests() = default;

    // Main thread. Returns at once; the result is delivered in a later frame
    // (never inside this call), also for a request refused before it starts.
    virtual AsyncResult<WebResponse> Get(const WebRequest& request) = 0;
    // Main thread; never blocks. False only when the device surely has no
    // network (no interface up besides loopback); true does not promise a route.
    virtual bool IsAnyNetworkAvailable() = 0;
};

}  // namespace Engine
