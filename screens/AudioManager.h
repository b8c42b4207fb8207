#pragma once
// Plays the game's sounds through one audio source whose volume is the
// player's sounds volume: the solved and word-filled clips, the key sound of
// each typed letter (in a game with key sounds: a pencil stroke per letter
// with font style 1, one key click with the others) and any clip asked for
// with CmdPlayAudioClip. Every sound is a one-shot layered over the others.

#include <array>
#include <string>
#include <string_view>

#include "frame/ManagerBase.h"
#include "platform/core/Cloneable.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Assets::Scripts::Managers {

class AudioManager final : public Engine::Cloneable<AudioManager, ManagerBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Managers.AudioManager";

    Engine::AudioSource* SoundsAudioSource = nullptr;
    const Engine::AudioClip* CrosswordSolvedClip = nullptr;
    const Engine::AudioClip* WordFilledClip = nullptr;
    const Engine::AudioClip* KeyClip = nullptr;
    // A to Z in alphabetical order.
    std::array<const Engine::AudioClip*, 26> PencilClips{};

    // The source follows GameState.SoundsVolume.
    void UpdateSoundsVolume();
    void PlaySound(const Engine::AudioClip* clip);
    // The pencil clip of the key's letter; a key outside A-Z gets KeyClip.
    const Engine::AudioClip* GetKeyClip(const std::string& key) const;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;

private:
    void OnLetterKeyClicked(const std::string& key);
};

}  // namespace Assets::Scripts::Managers
