#pragma once
// Builds what the player sees of progress and of a solved puzzle, for the
// games that have each piece: the solved view with its solved and next
// states, the winning animation's record and the progress strip in the
// gameplay header; or the progress popup. Also the game's sounds: the audio
// manager with its clips, and a click sound on the buttons of the screens.

#include "frame/GameProfile.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts::Managers {
class CrosswordProgressManager;
}  // namespace Assets::Scripts::Managers

namespace Engine {
class AudioSource;
}  // namespace Engine

namespace Crosswords::Scenes {

class SolvedScreensBuilder {
public:
    SolvedScreensBuilder() = delete;

    // "CrosswordSolvedView" under `viewsContainer` and "WinningAnimationData"
    // under `managers`; "ProgressStrip" at the lower edge of the gameplay
    // header `header`.
    static void BuildWinningAnimation(Engine::GameObject* managers, Engine::GameObject* viewsContainer,
                                      Engine::GameObject* header,
                                      Assets::Scripts::Managers::CrosswordProgressManager* progress,
                                      const ScreenPalette& palette);
    // "ProgressPopupData" under `managers` with its popup under `popups`.
    static void BuildProgressPopup(Engine::GameObject* managers, Engine::GameObject* popups,
                                   const ScreenPalette& palette);
    // "AudioManager" under `managers`; returns its source.
    static Engine::AudioSource* BuildAudio(Engine::GameObject* managers);
    // A click sound on every button beneath `root`.
    static void AddClickSounds(Engine::GameObject* root, Engine::AudioSource* source);
};

}  // namespace Crosswords::Scenes
