/*
 * Asks the current device for its dark-mode setting on each call.
 */
#include "look/DarkModeSettingsWrapper.h"

#include "platform/core/Device.h"

namespace Crosswords {

bool DarkModeSettingsWrapper::IsDakModeSet() { return Engine::Device::Current().IsDarkModeOn(); }

}  // namespace Crosswords
