#pragma once
// The engine's process-wide device information. The application installs the
// back end's device; until then a FakeDeviceInfo with its defaults serves.

#include <memory>

#include "platform/core/IDeviceInfo.h"

namespace Engine {

class Device {
public:
    static IDeviceInfo& Current();
    // Replaces the device in use; returns the previous one.
    static std::unique_ptr<IDeviceInfo> Install(std::unique_ptr<IDeviceInfo> device);
};

}  // namespace Engine
