#pragma once
// The engine's process-wide web access. The application installs its back
// end; until then (and in tests that install nothing) there is no network:
// every request fails with WebResult::Cancelled and no network is available.

#include <memory>

#include "platform/net/IWebRequests.h"

namespace Engine {

class WebRequests {
public:
    static IWebRequests& Current();
    // Replaces the web access in use (null: back to none); returns the previous one.
    static std::unique_ptr<IWebRequests> Install(std::unique_ptr<IWebRequests> web);
};

}  // namespace Engine
