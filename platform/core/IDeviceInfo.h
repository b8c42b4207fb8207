#pragma once
// What the game may ask of the device and the screen. The back end implements it;
// tests use FakeDeviceInfo. Sizes and the safe area are in screen pixels, origin
// at the lower-left corner.

#include <optional>
#include <string>

#include "platform/core/DeviceOrientation.h"
#include "platform/core/Rect.h"

namespace Engine {

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // Dots per inch; 0 when unknown.
    virtual float ScreenDpi() const = 0;
    // The part of the screen clear of notches, rounded corners and system bars.
    virtual Rect SafeArea() const = 0;
    virtual DeviceOrientation Orientation() const = 0;

    // The orientation the game asks for, and the landscape rotations it allows
    // while that is AutoRotation.
    virtual ScreenOrientationSetting RequestedOrientation() const = 0;
    virtual void SetRequestedOrientation(ScreenOrientationSetting setting) = 0;
    virtual bool AutorotateToLandscapeLeft() const = 0;
    virtual bool AutorotateToLandscapeRight() const = 0;
    virtual void SetAutorotateToLandscape(bool left, bool right) = 0;

    // The system locale, e.g. "de_DE"; nothing when the system names none.
    virtual std::optional<std::string> SystemLanguage() const = 0;
    // Whether the system's dark appearance is on.
    virtual bool IsDarkModeOn() const = 0;

    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string ApplicationVersion() const = 0;
};

}  // namespace Engine
