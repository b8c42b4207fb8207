/*
 * Hands a clip to the installed device at the product of two volumes, each limited to 0..1 first;
 * silent requests stop here.
 */
#include "platform/ui/AudioSource.h"

#include <algorithm>

#include "platform/ui/Audio.h"

namespace Engine {

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    float volume = std::clamp(Volume, 0.0f, 1.0f) * std::clamp(volumeScale, 0.0f, 1.0f);
    if (volume <= 0.0f) return;
    Audio::Device().PlayOneShot(*clip, volume);
}

}  // namespace Engine
