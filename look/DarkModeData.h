#pragma once
// The shared dark-mode record of the scene: whether the device is in dark mode
// and whether the game shows its dark look. The look stays light unless the
// dark-mode systems switch it.

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"

namespace Crosswords {

class DarkModeData : public Engine::Cloneable<DarkModeData> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.DarkModeData";

    // The device is in dark mode, as last detected.
    bool IsDeviceDarkModeOn = false;
    // The game shows its dark look.
    bool IsUIDarkModeOn = false;
};

}  // namespace Crosswords
