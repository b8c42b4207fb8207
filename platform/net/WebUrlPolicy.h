#pragma once
// Which addresses a request may go to and be redirected to: https only. For
// tests against a local server an explicit setting also lets plain http to
// the literal address 127.0.0.1 through; a shipped game never sets it.

#include <string>
#include <string_view>

namespace Engine {

class WebUrlPolicy {
public:
    explicit WebUrlPolicy(bool allowLoopbackHttp = false) : _allowLoopbackHttp(allowLoopbackHttp) {}

    // Empty when `url` may be requested, else why not.
    std::string Check(std::string_view url) const;
    bool AllowsLoopbackHttp() const { return _allowLoopbackHttp; }

private:
    bool _allowLoopbackHttp;
};

}  // namespace Engine
