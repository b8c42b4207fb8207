#pragma once
// Builds the main scene (build index 1) of either game: the composition root,
// the managers and shared records, the gameplay canvas (gameplay screen and
// keyboards), the canvas of the grid lines over it, and the views canvas with
// the views controller and the popups. The composition root is created first,
// so that every other component finds its injected members set in its own
// creation hook. Until the menu exists the gameplay screen is the start view,
// and going back from it leaves the game.

#include <string_view>

#include "frame/TargetGame.h"
#include "platform/core/Scene.h"

namespace Crosswords::Scenes {

class MainScene {
public:
    MainScene() = delete;

    static constexpr int BuildIndex = 1;
    static constexpr std::string_view Name = "Main";

    // The game decides the extras (jump keys, dark-mode record, solved popups).
    static void Build(Engine::Scene& scene, Assets::Scripts::Build::TargetGame game);
};

}  // namespace Crosswords::Scenes
