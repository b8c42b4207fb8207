/*
 * Keeps the web access in a function-local static, created as OfflineWebRequests on first use.
 */
#include "platform/net/WebRequests.h"

#include <utility>

#include "platform/net/OfflineWebRequests.h"

namespace Engine {
namespace {

std::unique_ptr<IWebRequests>& Installed() {
    static std::unique_ptr<IWebRequests> web = std::make_unique<OfflineWebRequests>();
    return web;
}

}  // namespace

IWebRequests& WebRequests::Current() { return *Installed(); }

std::unique_ptr<IWebRequests> WebRequests::Install(std::unique_ptr<IWebRequests> web) {
    // Replacing null before the swap keeps the slot filled, which Current needs because it
    // dereferences without a check.
    if (!web) web = std::make_unique<OfflineWebRequests>();
    std::swap(Installed(), web);
    return web;
}

}  // namespace Engine
