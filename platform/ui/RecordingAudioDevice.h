#pragma once
// An audio device for tests: remembers every one-shot it was asked to play.

#include <string>
#include <vector>

#include "platform/ui/IAudioDevice.h"

namespace Engine {

class RecordingAudioDevice final : public IAudioDevice {
public:
    struct Play {
        std::string Clip;
        float Volume = 0.0f;
    };

    void PlayOneShot(const AudioClip& clip, float volume) override { Plays.push_back({clip.Name(), volume}); }
    bool IsSilent() const override { return false; }

    std::vector<Play> Plays;
};

}  // namespace Engine
