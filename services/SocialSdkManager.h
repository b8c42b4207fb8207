#pragma once
// Reports the app's activation to the social SDK when the component is
// created, initializing the SDK first if needed.

#include <memory>
#include <string_view>

#include "frame/ManagerBase.h"
#include "platform/core/Cloneable.h"
#include "services/ISocialSdk.h"

namespace Crosswords {

class SocialSdkManager final : public Engine::Cloneable<SocialSdkManager, Assets::Scripts::Managers::ManagerBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Managers.SocialSdkManager";

    // Shared by copies of the component; the desktop's by default.
    std::shared_ptr<ISocialSdk> Sdk;

protected:
    void Awake() override;
};

}  // namespace Crosswords
