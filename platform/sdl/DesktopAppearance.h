#pragma once
// Whether the desktop asks for a dark look: the freedesktop appearance setting
// ("color-scheme" of org.freedesktop.appearance, 1 = prefer dark) read through
// the desktop portal on the session bus, with GNOME's own color-scheme setting
// ("prefer-dark") through the same portal as the fallback. A missing bus or
// portal counts as light; one call waits a fraction of a second at most.

namespace Engine {

class DesktopAppearance {
public:
    DesktopAppearance() = delete;

    static constexpr int TimeoutMilliseconds = 250;

    static bool PrefersDark();
};

}  // namespace Engine
