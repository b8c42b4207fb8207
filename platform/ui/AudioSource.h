#pragma once
// Plays clips through the audio device at its volume. Every PlayOneShot is
// layered over what is playing. A disabled or inactive source stays silent.

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/AudioClip.h"

namespace Engine {

class AudioSource : public Cloneable<AudioSource> {
public:
    float Volume = 1.0f;         // 0..1
    AudioClip* Clip = nullptr;   // what Play() plays

    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    void Play() { PlayOneShot(Clip); }
};

}  // namespace Engine
