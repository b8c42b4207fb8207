#pragma once
// The process-wide audio device. A silent device serves until the back end
// installs its mixer (and stays when no sound device opens).

#include <memory>

#include "platform/ui/IAudioDevice.h"

namespace Engine {

class Audio {
public:
    static IAudioDevice& Device();
    static std::unique_ptr<IAudioDevice> Install(std::unique_ptr<IAudioDevice> device);
};

}  // namespace Engine
