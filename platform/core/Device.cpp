/*
 * Holds the process's one device object, created as a fake on first use and exchanged by Install.
 */
#include "platform/core/Device.h"

#include "platform/core/FakeDeviceInfo.h"

namespace Engine {
namespace {

std::unique_ptr<IDeviceInfo>& Installed() {
    static std::unique_ptr<IDeviceInfo> device = std::make_unique<FakeDeviceInfo>();
    return device;
}

}  // namespace

IDeviceInfo& Device::Current() { return *Installed(); }

std::unique_ptr<IDeviceInfo> Device::Install(std::unique_ptr<IDeviceInfo> device) {
    // Null installs a fresh fake, so Current has an object to return.
    if (!device) device = std::make_unique<FakeDeviceInfo>();
    std::swap(device, Installed());
    return device;
}

}  // namespace Engine
