/*
 * Opens SDL_mixer, caches decoded chunks by clip path and starts them on mixer channels. One
 * deadline, _quietAt, estimates when the last started clip ends: a play pushes it forward and
 * resumes the device, and the quiet check compares it with SDL's tick clock before pausing again.
 * The constructor needs the mixer already open, because it allocates channels and queries the
 * output format.
 */
#include "platform/sdl/SdlMixerAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"

namespace Engine {
namespace {

constexpr int MaxChannels = 64;
// SDL numbers opened devices from 2 (1 is the legacy SDL_OpenAudio device).
constexpr SDL_AudioDeviceID FirstDeviceId = 2;
constexpr SDL_AudioDeviceID LastDeviceId = 32;
// A clip's end is rounded up by one mixing buffer (1024 frames at 44.1 kHz).
constexpr std::uint64_t BufferMilliseconds = 24;

// Open calls this before and after opening the mixer; an id that appears only in the second list
// is the new device.
std::vector<SDL_AudioDeviceID> PlayingDevices() {
    std::vector<SDL_AudioDeviceID> ids;
    for (SDL_AudioDeviceID id = FirstDeviceId; id <= LastDeviceId; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) ids.push_back(id);
    return ids;
}

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open(std::string assetsRoot) {
    // One try: without a sound card the system's driver fails at once, and
    // the game is silent rather than waiting on a second driver.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio. No sound device (") + SDL_GetError() + "); the game runs silent.");
        return nullptr;
    }
    const auto before = PlayingDevices();
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("Audio. No sound device (") + Mix_GetError() + "); the game runs silent.");
        // Balances SDL_InitSubSystem above, since no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer does not say which device it opened: it is the one that started playing.
    SDL_AudioDeviceID opened = 0;
    // With no newcomer the id stays 0, and SetPaused then does nothing.
    for (SDL_AudioDeviceID id : PlayingDevices())
        if (std::find(before.begin(), before.end(), id) == before.end()) opened = id;
    const char* driver = SDL_GetCurrentAudioDriver();
    auto device = std::unique_ptr<SdlMixerAudioDevice>(
        new SdlMixerAudioDevice(std::move(assetsRoot), driver ? driver : "", opened));
    Log::Info("Audio. Mixer opened on driver '" + device->_driver + "'.");
    return device;
}

SdlMixerAudioDevice::SdlMixerAudioDevice(std::string assetsRoot, std::string driver, SDL_AudioDeviceID device)
    : _assetsRoot(std::move(assetsRoot)), _driver(std::move(driver)), _device(device) {
    _silent = _driver == "dummy";
    Mix_AllocateChannels(_channels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Used to turn chunk bytes into time: 44100 frames * 2 channels * 2 bytes gives 176400. The
    // lower bound of 1 keeps the division in PlayOneShot away from zero.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0)
        _bytesPerSecond = std::max(1, frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    SetPaused(true);
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Playback stops before the chunks are freed, and they are freed while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioDevice::SetPaused(bool paused) {
    if (_device == 0 || paused == _paused) return;
    SDL_PauseAudioDevice(_device, paused ? 1 : 0);
    _paused = paused;
}

Mix_Chunk* SdlMixerAudioDevice::Load(const AudioClip& clip) {
    auto it = _chunks.find(clip.Path());
    if (it != _chunks.end()) return it->second;
    std::string path = _assetsRoot.empty() ? clip.Path() : _assetsRoot + "/" + clip.Path();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Log::Error("Audio. Cannot load clip '" + clip.Name() + "' from " + path + ": " + Mix_GetError());
    _chunks.emplace(clip.Path(), chunk);  // a failed load is remembered, not retried every play
    return chunk;
}

void SdlMixerAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume <= 0.0f) return;
    Mix_Chunk* chunk = Load(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && _channels < MaxChannels) {
        int first = _channels;
        _channels = std::min(MaxChannels, _channels * 2);
        Mix_AllocateChannels(_channels);
        // The old count is the index of the first new channel, which is free: growing from 16 to
        // 32 yields channel 16.
        channel = first;
    }
    if (channel < 0) channel = Mix_GroupOldest(-1);  // every channel busy: the oldest sound gives way
    if (channel < 0) return;
    // Set before playing, because a channel keeps the volume of its previous sound.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) return;
    // Chunks are held in the output format, so 88200 bytes at 176400 per second last 500 ms.
    const std::uint64_t length = static_cast<std::uint64_t>(chunk->alen) * 1000u / static_cast<std::uint64_t>(_bytesPerSecond);
    // The maximum keeps a short clip from cutting the deadline of a longer one.
    _quietAt = std::max(_quietAt, SDL_GetTicks64() + length + BufferMilliseconds);
    SetPaused(false);
}

int SdlMixerAudioDevice::MillisecondsUntilQuiet() const {
    const std::uint64_t now = SDL_GetTicks64();
    if (_quietAt > now) return static_cast<int>(_quietAt - now);
    // Past the estimate but with a channel still busy, 1 ms makes the caller ask again soon
    // instead of pausing early.
    return Mix_Playing(-1) > 0 ? 1 : 0;
}

bool SdlMixerAudioDevice::PauseIfQuiet() {
    if (!_paused && MillisecondsUntilQuiet() == 0) SetPaused(true);
    return _paused;
}

int SdlMixerAudioDevice::PlayingCount() const { return Mix_Playing(-1); }

}  // namespace Engine
