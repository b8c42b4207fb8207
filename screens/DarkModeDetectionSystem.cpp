/*
 * Compares the device's current setting with the stored one and publishes an event only on a
 * difference.
 */
#include "screens/DarkModeDetectionSystem.h"

#include "frame/MetagameEvents.h"
#include "look/DarkModeData.h"
#include "look/DarkModeSettingsWrapper.h"
#include "platform/core/Log.h"

namespace Crosswords {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void DarkModeDetectionSystem::Initialize() {
    if (Data == nullptr) {
        Engine::Log::Warning("DarkModeDetectionSystem. DarkModeData is not injected.");
        return;
    }
    // The first value is stored without an event, so whoever needs it at start-up has to read the
    // record.
    Data->IsDeviceDarkModeOn = IsDarkModeNow();
    Engine::Log::Info(std::string("Dark Mode initialization. IsDarkModeOn: ") + TrueFalse(Data->IsDeviceDarkModeOn));
    // The subscription is not removed here; the weak token expires with the object and turns late
    // calls into nothing.
    std::weak_ptr<const bool> alive = _alive;
    MetagameEvents::BackFromBackground.Subscribe([this, alive] {
        if (!alive.expired()) CheckOnChanges();
    });
}

bool DarkModeDetectionSystem::IsDarkModeNow() { return DarkModeSettingsWrapper::IsDakModeSet(); }

void DarkModeDetectionSystem::CheckOnChanges() {
    if (Data == nullptr) return;
    const bool now = IsDarkModeNow();
    if (now == Data->IsDeviceDarkModeOn) return;
    // Stored before publishing, because subscribers read the new value from the record.
    Data->IsDeviceDarkModeOn = now;
    Engine::Log::Info(std::string("IsDarkModeOn: ") + TrueFalse(now));
    MetagameEvents::DeviceDarkModeChanged.Publish();
}

}  // namespace Crosswords
