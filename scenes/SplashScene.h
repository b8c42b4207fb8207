#pragma once
// Builds the splash scene (build index 0): the game's name on its background
// colour and the startup manager, which loads the main scene.

#include <string_view>

#include "frame/ICrashReporter.h"
#include "frame/TargetGame.h"
#include "platform/core/Scene.h"

namespace Crosswords::Scenes {

class SplashScene {
public:
    SplashScene() = delete;

    static constexpr int BuildIndex = 0;
    static constexpr std::string_view Name = "Splash";

    // The crash reporter must outlive the run.
    static void Build(Engine::Scene& scene, Assets::Scripts::Build::TargetGame game,
                      Assets::Scripts::Managers::ICrashReporter* crashReporter);
};

}  // namespace Crosswords::Scenes
