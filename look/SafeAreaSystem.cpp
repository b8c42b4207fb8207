/*
 * Overwrites the shared safe-area record from the current device and logs it; without an injected
 * record the update does nothing.
 */
#include "look/SafeAreaSystem.h"

#include "look/SafeAreaData.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"

namespace Crosswords {

void SafeAreaSystem::UpdateSafeArea() {
    if (SafeAreaData == nullptr) return;
    const Engine::IDeviceInfo& device = Engine::Device::Current();
    // The rectangle and both sizes must come from the same screen state, because the right and top
    // strips are differences between them.
    SafeAreaData->SafeAreaRect = device.SafeArea();
    SafeAreaData->ScreenWidth = static_cast<float>(device.ScreenWidth());
    SafeAreaData->ScreenHeight = static_cast<float>(device.ScreenHeight());
    Engine::Log::Info("Update Safe Area: " + SafeAreaData->ToString());
}

}  // namespace Crosswords
