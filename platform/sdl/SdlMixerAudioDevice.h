#pragma once
// Plays clips through SDL2_mixer: each play takes a free mixer channel (one-shots
// overlap) with its own volume. Clips are loaded on first play and kept.

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "platform/ui/IAudioDevice.h"

namespace Engine {

class SdlMixerAudioDevice final : public IAudioDevice {
public:
    // Opens the audio device; when the system's device cannot be opened it
    // tries SDL's dummy driver, and when that fails too returns nullptr (the
    // caller keeps the silent device). Clip paths are relative to assetsRoot.
    static std::unique_ptr<SdlMixerAudioDevice> Open(std::string assetsRoot);
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    void PlayOneShot(const AudioClip& clip, float volume) override;
    // Loads a clip ahead of its first play; false when it cannot be loaded.
    bool Preload(const AudioClip& clip) { return Load(clip) != nullptr; }
    bool IsSilent() const override { return _silent; }

    // Channels currently playing (for tests).
    int PlayingCount() const;
    const std::string& DriverName() const { return _driver; }

private:
    SdlMixerAudioDevice(std::string assetsRoot, std::string driver);
    Mix_Chunk* Load(const AudioClip& clip);

    std::string _assetsRoot;
    std::string _driver;
    bool _silent = false;
    int _channels = 16;
    std::map<std::string, Mix_Chunk*> _chunks;
};

}  // namespace Engine
