/*
 * Turns game events into one-shot sounds. Awake makes the subscriptions and sets the starting
 * volume, and each handler ends in PlaySound, where a missing source or clip means silence. Typed
 * letters take a detour that first picks a clip.
 */
#include "screens/AudioManager.h"

#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "frame/Static.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRemap.h"
#include "platform/ui/AudioSource.h"

namespace Assets::Scripts::Managers {

using ::Crosswords::ComponentSubscribeExtensions;
using ::Crosswords::MetagameEvents;

void AudioManager::Awake() {
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::CrosswordSolved,
                                            [this] { PlaySound(CrosswordSolvedClip); });
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::WordFilled, [this] { PlaySound(WordFilledClip); });
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::CmdPlayAudioClip,
                                            [this](Engine::AudioClip* const& clip) { PlaySound(clip); });
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::LetterKeyClicked,
                                            [this](const std::string& key) { OnLetterKeyClicked(key); });
    UpdateSoundsVolume();
}

// Copies the stored volume once, so it has to be called again after the setting changes.
void AudioManager::UpdateSoundsVolume() {
    if (SoundsAudioSource != nullptr) SoundsAudioSource->Volume = GameState().SoundsVolume;
}

void AudioManager::PlaySound(const Engine::AudioClip* clip) {
    if (SoundsAudioSource == nullptr || clip == nullptr) return;
    SoundsAudioSource->PlayOneShot(clip);
}

const Engine::AudioClip* AudioManager::GetKeyClip(const std::string& key) const {
    // The test keeps the index within the 26 slots: "C" gives slot 2. An empty or longer key, a
    // lowercase letter or an empty slot falls back to KeyClip.
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
        if (const Engine::AudioClip* clip = PencilClips[static_cast<std::size_t>(key[0] - 'A')]) return clip;
    return KeyClip;
}

void AudioManager::OnLetterKeyClicked(const std::string& key) {
    // Key sounds depend on the profile, while the other sounds play regardless of it.
    if (!Static::Profile().HasKeySounds) return;
    PlaySound(GameState().FontStyleOptionNumber == 1 ? GetKeyClip(key) : KeyClip);
}

void AudioManager::RemapReferences(const Engine::ObjectRemap& remap) { remap(SoundsAudioSource); }

}  // namespace Assets::Scripts::Managers
