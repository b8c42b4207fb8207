/*
 * Hooks the object's own button to a one-shot sound, and stays silent while the source or clip is
 * unset.
 */
#include "screens/ButtonClickSound.h"

#include "platform/core/ObjectRemap.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"

namespace Assets::Plugins::ButtonSoundsEditor {

void ButtonClickSound::Awake() {
    // The lookup happens only here, so the button must exist before Awake runs.
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener([this] { PlayClick(); });
}

void ButtonClickSound::PlayClick() {
    if (AudioSource != nullptr && ClickSound != nullptr) AudioSource->PlayOneShot(ClickSound);
}

void ButtonClickSound::RemapReferences(const Engine::ObjectRemap& remap) { remap(AudioSource); }

}  // namespace Assets::Plugins::ButtonSoundsEditor
