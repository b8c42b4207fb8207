#pragma once
// Plays a click sound on an audio source whenever the button on its object is
// clicked (the pointer released over it).

#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Assets::Plugins::ButtonSoundsEditor {

class ButtonClickSound final : public Engine::Cloneable<ButtonClickSound> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Plugins.ButtonSoundsEditor.ButtonClickSound";

    Engine::AudioSource* AudioSource = nullptr;
    const Engine::AudioClip* ClickSound = nullptr;

    void PlayClick();
    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
};

}  // namespace Assets::Plugins::ButtonSoundsEditor
