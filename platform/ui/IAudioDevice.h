#pragma once
// Plays clips. Every play is a one-shot that overlaps whatever else is playing.

#include "platform/ui/AudioClip.h"

namespace Engine {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // volume 0..1 (clamped); 0 plays nothing.
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
    // True when sound goes nowhere (no device could be opened).
    virtual bool IsSilent() const = 0;
};

}  // namespace Engine
