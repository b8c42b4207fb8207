#pragma once
// How the device is held, and which screen orientations the game allows.

#include <array>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Engine {

enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

// The screen orientation the game asks for: a fixed one, or following the device
// within the allowed rotations.
enum class ScreenOrientationSetting {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

template <>
struct EnumNames<DeviceOrientation> {
    static constexpr std::array<std::pair<DeviceOrientation, std::string_view>, 7> Values{{
        {DeviceOrientation::Unknown, "Unknown"},
        {DeviceOrientation::Portrait, "Portrait"},
        {DeviceOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
        {DeviceOrientation::LandscapeLeft, "LandscapeLeft"},
        {DeviceOrientation::LandscapeRight, "LandscapeRight"},
        {DeviceOrientation::FaceUp, "FaceUp"},
        {DeviceOrientation::FaceDown, "FaceDown"},
    }};
};

template <>
struct EnumNames<ScreenOrientationSetting> {
    static constexpr std::array<std::pair<ScreenOrientationSetting, std::string_view>, 5> Values{{
        {ScreenOrientationSetting::Portrait, "Portrait"},
        {ScreenOrientationSetting::PortraitUpsideDown, "PortraitUpsideDown"},
        {ScreenOrientationSetting::LandscapeLeft, "LandscapeLeft"},
        {ScreenOrientationSetting::LandscapeRight, "LandscapeRight"},
        {ScreenOrientationSetting::AutoRotation, "AutoRotation"},
    }};
};

}  // namespace Engine
