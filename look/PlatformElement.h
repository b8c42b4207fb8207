#pragma once
// Marks a screen element shown only on one store platform.

#include <string_view>

#include "frame/TargetPlatform.h"
#include "platform/core/GameObject.h"  // before Cloneable.h (include order of the core)
#include "platform/core/Cloneable.h"

namespace Crosswords {

class PlatformElement final : public Engine::Cloneable<PlatformElement> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.PlatformElement";

    Assets::Scripts::Build::TargetPlatform Platform = Assets::Scripts::Build::TargetPlatform::Android;
};

}  // namespace Crosswords
