#include "platform/sdl/SdlMixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Engine {
namespace {

constexpr int MaxChannels = 64;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open(std::string assetsRoot) {
    if (!OpenMixer()) {
        Log::Info(std::string("Audio. No sound device: ") + Mix_GetError() + "; playing to SDL's dummy driver.");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);  // over SDL_AUDIODRIVER too
        bool opened = OpenMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) {
            Log::Info(std::string("Audio. Cannot open any audio device (") + Mix_GetError() + "); the game runs silent.");
            return nullptr;
        }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    auto device = std::unique_ptr<SdlMixerAudioDevice>(
        new SdlMixerAudioDevice(std::move(assetsRoot), driver ? driver : ""));
    Log::Info("Audio. Mixer opened on driver '" + device->_driver + "'.");
    return device;
}

SdlMixerAudioDevice::SdlMixerAudioDevice(std::string assetsRoot, std::string driver)
    : _assetsRoot(std::move(assetsRoot)), _driver(std::move(driver)) {
    _silent = _driver == "dummy";
    Mix_AllocateChannels(_channels);
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
        channel = first;
    }
    if (channel < 0) channel = Mix_GroupOldest(-1);  // every channel busy: the oldest sound gives way
    if (channel < 0) return;
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, 0);
}

int SdlMixerAudioDevice::PlayingCount() const { return Mix_Playing(-1); }

}  // namespace Engine
