#pragma once
// Development-only overrides, loaded from the named resource
// "targets/DebugSettings" on first use and kept for the run. The shipped game
// reads none of them.
//
// The asset is JSON; every member is optional (enumerations as integers):
//     { "Language": 0, "DeviceOrientationSetting": 1, "IsUseOnlineSetting": false,
//       "IsOnlineSetting": true, "IsDeviceDarkModeOn": false }
// A missing asset gives the defaults; a broken one gives the defaults and a
// warning naming the fault.

#include <string>
#include <string_view>

#include "model/LanguageEnum.h"
#include "platform/core/DeviceOrientation.h"

namespace Assets::Scripts::Build {

class DebugSettings {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Build.DebugSettings";
    static constexpr std::string_view ResourceName = "targets/DebugSettings";

    Crosswords::LanguageEnum Language = Crosswords::LanguageEnum::English;
    Engine::DeviceOrientation DeviceOrientationSetting = Engine::DeviceOrientation::Portrait;
    bool IsUseOnlineSetting = false;
    bool IsOnlineSetting = true;
    bool IsDeviceDarkModeOn = false;

    Engine::DeviceOrientation DeviceOrientation() const { return DeviceOrientationSetting; }

    static DebugSettings& Get();

    // Reads the settings from the asset's text; std::runtime_error on a fault.
    static DebugSettings FromJson(std::string_view text);
};

}  // namespace Assets::Scripts::Build
