#pragma once
// Builds the main scene (build index 1) of either game: the composition root,
// the managers and shared records, the gameplay canvas (gameplay screen and
// keyboards), the canvas of the grid lines over it, and the views canvas with
// the views controller and the popups. The composition root is created first,
// so that every other component finds its injected members set in its own
// creation hook. The menu is the start view.

#include <optional>
#include <string_view>

#include "frame/TargetGame.h"
#include "model/Difficulty.h"
#include "platform/core/Scene.h"

namespace Crosswords::Scenes {

class MainScene {
public:
    MainScene() = delete;

    static constexpr int BuildIndex = 1;
    static constexpr std::string_view Name = "Main";

    // The game decides the extras (jump keys, dark-mode record, solved popups).
    // With `openDifficulty` the game opens straight on that difficulty's
    // current puzzle instead of the menu.
    static void Build(Engine::Scene& scene, Assets::Scripts::Build::TargetGame game,
                      std::optional<Assets::Scripts::Difficulty> openDifficulty = std::nullopt);
};

}  // namespace Crosswords::Scenes
