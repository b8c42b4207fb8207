/*
 * Completes initialization inside the call: the flag is set before the callback runs, so the
 * callback already sees IsInitialized() return true.
 */
#include "services/LocalSocialSdk.h"

#include "platform/core/Log.h"

namespace Crosswords {

void LocalSocialSdk::Initialize(std::function<void()> onInitialized) {
    _initialized = true;
    if (onInitialized) onInitialized();
}

void LocalSocialSdk::ActivateApp() { Engine::Log::Info("LocalSocialSdk. App activated."); }

}  // namespace Crosswords
