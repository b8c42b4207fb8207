#pragma once
// How a web request ended.

#include <cstdint>

namespace Engine {

enum class WebResult : std::uint8_t {
    // A complete response with a 2xx status.
    Success,
    // No connection: refused, unreachable, the name did not resolve, the TLS handshake or the peer's certificate failed.
    ConnectionError,
    // The server answered with a status outside 2xx, or the answer broke the protocol.
    ProtocolError,
    // The connect or total time-out passed.
    Timeout,
    // The body grew past the request's size limit.
    TooLarge,
    // The address or a redirect target is not allowed (not https).
    Refused,
    TooManyRedirects,
    // The web back end was shut down, or there is none.
    Cancelled,
};

}  // namespace Engine
