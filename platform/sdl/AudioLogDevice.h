#pragma once
// An audio device that writes every clip it is asked to play to a file, one
// line each: the frame number, the clip's name and the volume ("12 sounds/key
// 1"), then hands the clip on to the device it wraps. Tests and replays read
// it to check what was heard; it works whether sound comes out or not.

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/ui/IAudioDevice.h"

namespace Engine {

class AudioLogDevice final : public IAudioDevice {
public:
    AudioLogDevice(const std::filesystem::path& file, std::unique_ptr<IAudioDevice> inner);

    // False when the file could not be opened for writing.
    bool IsOpen() const { return _out.is_open(); }

    void PlayOneShot(const AudioClip& clip, float volume) override;
    bool IsSilent() const override { return _inner == nullptr || _inner->IsSilent(); }
    // The device clips go on to from now on (the mixer, once it has opened).
    void SetInner(std::unique_ptr<IAudioDevice> inner) { _inner = std::move(inner); }

private:
    std::ofstream _out;
    std::unique_ptr<IAudioDevice> _inner;
};

}  // namespace Engine
