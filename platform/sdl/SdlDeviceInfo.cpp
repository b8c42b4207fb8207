/*
 * Answers questions about the device from two sources: size and density are read through the
 * display on each call, while the settings and system names are fixed at construction. No size is
 * cached here, so the safe area and orientation follow a resize at once. ParseInsets needs no
 * instance and turns text into the insets that SafeArea subtracts.
 */
#include "platform/sdl/SdlDeviceInfo.h"

#include "platform/sdl/DesktopAppearance.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <charconv>

#include "platform/sdl/SdlDisplay.h"

namespace Engine {

SdlDeviceInfo::SdlDeviceInfo(const SdlDisplay& display, SdlDeviceSettings settings)
    : _display(display), _settings(std::move(settings)) {
    utsname names{};
    std::string platform = SDL_GetPlatform();
    if (uname(&names) == 0) {
        _os = platform + " " + names.release;
        _model = std::string(names.machine) + " desktop";
    } else {
        _os = platform;
        _model = "desktop";
    }
}

int SdlDeviceInfo::ScreenWidth() const { return _display.Width(); }
int SdlDeviceInfo::ScreenHeight() const { return _display.Height(); }
float SdlDeviceInfo::ScreenDpi() const { return _display.Dpi(); }

// The bottom inset becomes y because the origin is the lower-left corner. A 540x960 screen with
// Top 40 and Bottom 20 gives y 20 and height 900; insets larger than the screen give size 0, not a
// negative one.
Rect SdlDeviceInfo::SafeArea() const {
    const auto& i = _settings.Insets;
    float w = static_cast<float>(std::max(0, ScreenWidth() - i.Left - i.Right));
    float h = static_cast<float>(std::max(0, ScreenHeight() - i.Top - i.Bottom));
    return Rect(static_cast<float>(i.Left), static_cast<float>(i.Bottom), w, h);
}

DeviceOrientation SdlDeviceInfo::Orientation() const {
    return ScreenHeight() >= ScreenWidth() ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

// Takes exactly four comma-separated, non-negative integers: "0,40,0,20" gives Top 40 and Bottom
// 20. Spaces, a missing or fifth number and values too big for int give nullopt.
std::optional<SafeAreaInsets> SdlDeviceInfo::ParseInsets(std::string_view text) {
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), values[i]);
        if (error != std::errc() || values[i] < 0) return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        if (i < 3) {
            if (text.empty() || text.front() != ',') return std::nullopt;
            text.remove_prefix(1);
        }
    }
    if (!text.empty()) return std::nullopt;
    return SafeAreaInsets{values[0], values[1], values[2], values[3]};
}

bool SdlDeviceInfo::IsDarkModeOn() const {
    if (_settings.DarkMode) return true;
    return _settings.DesktopDarkMode && DesktopAppearance::PrefersDark();
}

}  // namespace Engine
