#pragma once
// Builds the options screen of either game: sound and the skipping of
// completed fields; the style choices with their previews and the dark-mode
// switch where the game has them; the star rating and the language choice
// where the game has those; and the e-mail to customer service.

#include "frame/GameProfile.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts::Managers {
class AudioManager;
}  // namespace Assets::Scripts::Managers

namespace Assets::Scripts::Views {
class OptionsView;
class ViewBase;
}  // namespace Assets::Scripts::Views

namespace Crosswords::Scenes {

class OptionsScreenBuilder {
public:
    OptionsScreenBuilder() = delete;

    // "OptionsView" under `container`, leading back to `menu`.
    static Assets::Scripts::Views::OptionsView* Build(Engine::GameObject* container,
                                                      const Assets::Scripts::Build::GameProfile& profile,
                                                      Assets::Scripts::Views::ViewBase* menu,
                                                      Assets::Scripts::Managers::AudioManager* audio);
};

}  // namespace Crosswords::Scenes
