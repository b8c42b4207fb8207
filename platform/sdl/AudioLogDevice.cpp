/*
 * Writes a line for each clip request and forwards the request to the wrapped device.
 */
#include "platform/sdl/AudioLogDevice.h"

#include "platform/core/Clock.h"
#include "platform/ui/AudioClip.h"

namespace Engine {

AudioLogDevice::AudioLogDevice(const std::filesystem::path& file, std::unique_ptr<IAudioDevice> inner)
    : _out(file, std::ios::trunc), _inner(std::move(inner)) {}

void AudioLogDevice::PlayOneShot(const AudioClip& clip, float volume) {
    // Flushed at once so the log is current while the program still runs. A failed stream or a
    // missing inner device skips only its own half.
    if (_out) _out << Clock::FrameCount() << ' ' << clip.Name() << ' ' << volume << '\n' << std::flush;
    if (_inner) _inner->PlayOneShot(clip, volume);
}

}  // namespace Engine
