#pragma once
// One HTTP GET as the game asks for it: where, how long it may take and how
// much it may bring back. The defaults are those of a shipped game.

#include <cstddef>
#include <string>

namespace Engine {

struct WebRequest {
    std::string Url;
    // Time to establish the connection (TCP and TLS), then for the whole transfer.
    double ConnectTimeoutSeconds = 10.0;
    double TotalTimeoutSeconds = 30.0;
    // A body larger than this fails the request (WebResult::TooLarge).
    std::size_t MaxBodyBytes = 1024 * 1024;
    // Redirects followed before the request fails (WebResult::TooManyRedirects).
    int MaxRedirects = 3;
};

}  // namespace Engine
