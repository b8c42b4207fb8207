#pragma once
// Shows each platform element (beneath the screens' root and the gameplay
// canvas, inactive ones included) exactly when it belongs to the running
// platform.

#include <string_view>

#include "frame/TargetPlatform.h"

namespace Crosswords {

class LayoutData;

class PlatformElementsSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.PlatformElementsSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&PlatformElementsSystem::LayoutData);
    }

    Crosswords::LayoutData* LayoutData = nullptr;

    // For the running build target's platform.
    void Initialize();
    void Apply(Assets::Scripts::Build::TargetPlatform platform);
};

}  // namespace Crosswords
