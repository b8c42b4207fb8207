#pragma once
// What a finished web request gives back on the main thread.

#include <string>

#include "platform/net/WebResult.h"

namespace Engine {

struct WebResponse {
    WebResult Result = WebResult::Cancelled;
    // The last HTTP status received (0 when none came).
    long Status = 0;
    // The body, complete only on success.
    std::string Body;
    // The address the body came from, after redirects.
    std::string FinalUrl;
    // One readable line on what went wrong (empty on success).
    std::string Error;

    bool Succeeded() const { return Result == WebResult::Success; }
};

}  // namespace Engine
