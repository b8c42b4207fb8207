/*
 * Answers each device query from a plain field, so a changed field shows in the next call. The
 * setters write the same fields that the getters read. Nothing is checked or kept consistent
 * between fields, so contradictory values are returned as they were set.
 */
#pragma once
// A device whose every value a test sets (public members). Defaults: a portrait
// phone of 1080 x 1920 pixels at 480 dpi, no unsafe areas, English locale.

#include <optional>
#include <string>

#include "platform/core/IDeviceInfo.h"

namespace Engine {

class FakeDeviceInfo : public IDeviceInfo {
public:
    int Width = 1080;
    int Height = 1920;
    float Dpi = 480.0f;
    std::optional<Rect> Safe;   // nothing: the whole screen
    DeviceOrientation DeviceOrientationValue = DeviceOrientation::Portrait;
    // Independent of DeviceOrientationValue: requesting landscape neither turns the device nor
    // swaps Width and Height.
    ScreenOrientationSetting Requested = ScreenOrientationSetting::Portrait;
    bool LandscapeLeftAllowed = false;
    bool LandscapeRightAllowed = false;
    std::optional<std::string> Language = std::string("en_US");
    bool DarkMode = false;
    std::string Id = "fake-device-id";
    std::string Os = "FakeOS 1.0";
    std::string DeviceModel = "FakePhone";
    std::string Version = "1.0.0";

    int ScreenWidth() const override { return Width; }
    int ScreenHeight() const override { return Height; }
    float ScreenDpi() const override { return Dpi; }
    Rect SafeArea() const override {
        // Built on each call, so without a Safe value the area follows later changes of size; the
        // defaults give Rect(0, 0, 1080, 1920).
        return Safe ? *Safe : Rect(0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height));
    }
    DeviceOrientation Orientation() const override { return DeviceOrientationValue; }
    ScreenOrientationSetting RequestedOrientation() const override { return Requested; }
    void SetRequestedOrientation(ScreenOrientationSetting setting) override { Requested = setting; }
    bool AutorotateToLandscapeLeft() const override { return LandscapeLeftAllowed; }
    bool AutorotateToLandscapeRight() const override { return LandscapeRightAllowed; }
    // Both flags are overwritten together, and Requested stays as it was, so allowing landscape
    // does not switch to AutoRotation.
    void SetAutorotateToLandscape(bool left, bool right) override {
        LandscapeLeftAllowed = left;
        LandscapeRightAllowed = right;
    }
    std::optional<std::string> SystemLanguage() const override { return Language; }
    bool IsDarkModeOn() const override { return DarkMode; }
    std::string UniqueIdentifier() const override { return Id; }
    std::string OperatingSystem() const override { return Os; }
    std::string Model() const override { return DeviceModel; }
    std::string ApplicationVersion() const override { return Version; }
};

}  // namespace Engine
