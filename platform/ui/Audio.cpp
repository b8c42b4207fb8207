/*
 * Holds the installed audio device and the table of clips, both created on first use and kept in
 * function statics.
 */
#include "platform/ui/Audio.h"

#include <map>

namespace Engine {
namespace {

class SilentAudioDevice final : public IAudioDevice {
public:
    void PlayOneShot(const AudioClip&, float) override {}
    bool IsSilent() const override { return true; }
};

std::unique_ptr<IAudioDevice>& Installed() {
    static std::unique_ptr<IAudioDevice> device = std::make_unique<SilentAudioDevice>();
    return device;
}

}  // namespace

IAudioDevice& Audio::Device() { return *Installed(); }

std::unique_ptr<IAudioDevice> Audio::Install(std::unique_ptr<IAudioDevice> device) {
    // Null puts the silent device back, so Device() has something to dereference.
    if (!device) device = std::make_unique<SilentAudioDevice>();
    // After the swap, device holds the previous one, and the caller becomes its owner.
    std::swap(Installed(), device);
    return device;
}

AudioClip* AudioClip::Get(std::string_view name) {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    auto it = clips.find(name);
    if (it == clips.end()) {
        std::string key(name);
        it = clips.emplace(key, std::make_unique<AudioClip>(key, key + ".wav")).first;
    }
    return it->second.get();
}

}  // namespace Engine
