// The loaded scenes as JSON for the page (Module.crosswords.sceneDump() in
// web/pre.js): what the browser test reads to find the buttons it taps and the
// letters in the grid, as the desktop's tests read --dump-scene files.

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Device.h"
#include "platform/ui/SceneDump.h"

extern "C" EMSCRIPTEN_KEEPALIVE char* cw_scene_dump() {
    const Engine::IDeviceInfo& device = Engine::Device::Current();
    const std::string text = Engine::SceneDump::ToJson(device.ScreenWidth(), device.ScreenHeight()).dump();
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
