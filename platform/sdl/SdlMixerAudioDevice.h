#pragma once
// Plays clips through SDL2_mixer: each play takes a free mixer channel (one-shots
// overlap) with its own volume. Clips are loaded on first play and kept.
//
// The device is paused while nothing plays: a play resumes it, and the main
// loop calls PauseIfQuiet once the last clip has had time to end
// (MillisecondsUntilQuiet), so an idle game keeps no sound running.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/IAudioDevice.h"

namespace Engine {

class SdlMixerAudioDevice final : public IAudioDevice {
public:
    // Opens the audio device once; when it cannot be opened returns nullptr
    // (logged) and the caller keeps the silent device. Clip paths are relative
    // to assetsRoot.
    static std::unique_ptr<SdlMixerAudioDevice> Open(std::string assetsRoot);
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    void PlayOneShot(const AudioClip& clip, float volume) override;
    // Loads a clip ahead of its first play; false when it cannot be loaded.
    bool Preload(const AudioClip& clip) { return Load(clip) != nullptr; }
    bool IsSilent() const override { return _silent; }

    // How long the clips started so far still play (0 when none does).
    int MillisecondsUntilQuiet() const;
    // Pauses the device when every clip has ended; true when it is paused.
    bool PauseIfQuiet();
    bool IsPaused() const { return _paused; }

    // Channels currently playing (for tests).
    int PlayingCount() const;
    const std::string& DriverName() const { return _driver; }

private:
    SdlMixerAudioDevice(std::string assetsRoot, std::string driver, SDL_AudioDeviceID device);
    Mix_Chunk* Load(const AudioClip& clip);
    void SetPaused(bool paused);

    std::string _assetsRoot;
    std::string _driver;
    SDL_AudioDeviceID _device = 0;   // the device SDL_mixer opened; 0 when it could not be told
    bool _silent = false;
    bool _paused = false;
    int _channels = 16;
    int _bytesPerSecond = 44100 * 4;
    std::uint64_t _quietAt = 0;      // SDL_GetTicks64 when the last started clip ends
    std::map<std::string, Mix_Chunk*> _chunks;
};

}  // namespace Engine
