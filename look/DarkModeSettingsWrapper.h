#pragma once
// The device's dark-mode setting, as the platform reports it.

namespace Crosswords {

class DarkModeSettingsWrapper {
public:
    DarkModeSettingsWrapper() = delete;

    static bool IsDakModeSet();
};

}  // namespace Crosswords
