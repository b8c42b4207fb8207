#pragma once
// The device as a browser page sees it: the screen is the canvas (its drawable
// pixels), portrait while taller than wide; the density from the page's device
// pixel ratio; the safe area from the page's env(safe-area-inset-*) insets,
// read again on every ask (they change as a phone turns); the language and the
// dark look from the browser; the device id from the data folder.

#include <optional>
#include <string>

#include "platform/core/IDeviceInfo.h"

namespace Engine {

class SdlDisplay;

class WebDeviceInfo final : public IDeviceInfo {
public:
    // The display must outlive the device info.
    WebDeviceInfo(const SdlDisplay& display, std::string uniqueId, std::string applicationVersion);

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
    std::optional<std::string> SystemLanguage() const override { return _language; }
    bool IsDarkModeOn() const override;
    std::string UniqueIdentifier() const override { return _uniqueId; }
    std::string OperatingSystem() const override { return "Web"; }
    std::string Model() const override { return _model; }
    std::string ApplicationVersion() const override { return _version; }

private:
    const SdlDisplay& _display;
    std::string _uniqueId;
    std::string _version;
    std::string _model;
    std::optional<std::string> _language;
    ScreenOrientationSetting _requested = ScreenOrientationSetting::Portrait;
    bool _left = false;
    bool _right = false;
};

}  // namespace Engine
