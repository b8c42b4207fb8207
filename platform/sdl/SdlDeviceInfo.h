#pragma once
// The device as the SDL back end sees it: the screen is the window (its
// drawable pixels), portrait while taller than wide; density from SDL; the safe
// area is the whole window minus the insets given on the command line; the
// system language from SDL's preferred locales; the device id from the data
// folder. Orientation requests are remembered (a desktop window does not turn).

#include <optional>
#include <string>

#include "platform/core/IDeviceInfo.h"

namespace Engine {

class SdlDisplay;

struct SafeAreaInsets {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct SdlDeviceSettings {
    SafeAreaInsets Insets;
    // Dark mode forced on (--dark); otherwise the desktop is asked when DesktopDarkMode is set.
    bool DarkMode = false;
    bool DesktopDarkMode = false;
    std::string UniqueId;
    std::string ApplicationVersion;
    std::optional<std::string> Language;
};

class SdlDeviceInfo final : public IDeviceInfo {
public:
    // The display must outlive the device info.
    SdlDeviceInfo(const SdlDisplay& display, SdlDeviceSettings settings);

    int ScreenWidth() const override;
    int ScreenHeight() const override;
    float ScreenDpi() const override;
    Rect SafeArea() const override;
    DeviceOrientation Orientation() const override;
    ScreenOrientationSetting RequestedOrientation() const override { return _requested; }
    void SetRequestedOrientation(ScreenOrientationSetting setting) override { _requested = setting; }
    bool AutorotateToLandscapeLeft() const override { return _left; }
    bool AutorotateToLandscapeRight() const override { return _right; }
    void SetAutorotateToLandscape(bool left, bool right) override {
        _left = left;
        _right = right;
    }
    std::optional<std::string> SystemLanguage() const override { return _settings.Language; }
    bool IsDarkModeOn() const override;
    std::string UniqueIdentifier() const override { return _settings.UniqueId; }
    std::string OperatingSystem() const override { return _os; }
    std::string Model() const override { return _model; }
    std::string ApplicationVersion() const override { return _settings.ApplicationVersion; }

    static std::optional<SafeAreaInsets> ParseInsets(std::string_view text);

private:
    const SdlDisplay& _display;
    SdlDeviceSettings _settings;
    std::string _os;
    std::string _model;
    ScreenOrientationSetting _requested = ScreenOrientationSetting::Portrait;
    bool _left = false;
    bool _right = false;
};

}  // namespace Engine
