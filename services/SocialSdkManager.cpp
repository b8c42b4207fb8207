/*
 * Activates the app on the social SDK, at once when it is initialized already, otherwise from
 * Initialize's callback.
 */
#include "services/SocialSdkManager.h"

#include "platform/core/Log.h"
#include "services/LocalSocialSdk.h"

namespace Crosswords {

void SocialSdkManager::Awake() {
    if (!Sdk) Sdk = std::make_shared<LocalSocialSdk>();
    if (Sdk->IsInitialized()) {
        Engine::Log::Info("SocialSdkManager. The social SDK is initialized already; activate app.");
        Sdk->ActivateApp();
        return;
    }
    Engine::Log::Info("SocialSdkManager. Initialize the social SDK.");
    // Capturing the shared pointer keeps the callback independent of this component's lifetime.
    Sdk->Initialize([sdk = Sdk] {
        Engine::Log::Info("SocialSdkManager. The social SDK is initialized; activate app.");
        sdk->ActivateApp();
    });
}

}  // namespace Crosswords
