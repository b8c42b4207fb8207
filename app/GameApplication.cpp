#include "app/GameApplication.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/BuildTargetsPool.h"
#include "frame/LoggingCrashReporter.h"
#include "frame/Static.h"
#include "model/Difficulty.h"
#include "persistence/GameState.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/sdl/AppOptions.h"
#include "platform/sdl/SdlApplication.h"
#include "scenes/MainScene.h"
#include "scenes/SplashScene.h"

namespace Crosswords::App {
namespace {

using Assets::Scripts::Difficulty;
using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetGame;

constexpr std::string_view GameUsage = R"(Game options:
  --difficulty LEVEL    open straight on the current puzzle of Easy, Normal or
                        Difficult instead of the menu
  --assets DIR          read the assets from DIR
)";

struct GameOptions {
    std::optional<Difficulty> Level;
    std::string Assets;
    bool Help = false;
    // Everything else, for the back end (the program name first).
    std::vector<std::string> Rest;
};

// Takes the game's own options out of the command line; nothing on a bad one.
std::optional<GameOptions> ParseGameOptions(int argc, char** argv, std::string& error) {
    GameOptions options;
    options.Rest.emplace_back(argc > 0 ? argv[0] : "game");
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::optional<std::string> value;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (arg != "--difficulty" && arg != "--assets") {
            if (arg == "--help" || arg == "-h") options.Help = true;
            options.Rest.emplace_back(argv[i]);
            continue;
        }
        if (!value) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return std::nullopt;
            }
            value = argv[++i];
        }
        if (arg == "--assets") {
            options.Assets = *value;
            continue;
        }
        auto level = Engine::ParseEnum<Difficulty>(*value);
        if (!level) {
            error = "bad value for --difficulty: '" + *value + "' (Easy, Normal or Difficult)";
            return std::nullopt;
        }
        options.Level = *level;
    }
    return options;
}

}  // namespace

int RunGame(TargetGame game, int argc, char** argv) {
    const std::string gameName = Engine::EnumToString(game);
    std::string error;
    auto options = ParseGameOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n", gameName.c_str(), error.c_str());
        return 2;
    }
    if (options->Help) {
        std::fputs(Engine::AppOptions::Usage(options->Rest.front()).c_str(), stdout);
        std::fputs(std::string(GameUsage).c_str(), stdout);
        return 0;
    }
    if (!options->Assets.empty()) Engine::Resources::SetRoot(options->Assets);

    Engine::AppInfo info;
    info.GameName = gameName;
    try {
        BuildTargetsPool::SetResourceFolder("targets/" + gameName);
        const auto& target = Assets::Scripts::Static::Target();
        if (target.Game != game) {
            Engine::Log::Error(gameName + ". The build targets in '" + BuildTargetsPool::ResourcePath() +
                               "' select a target of " + Engine::EnumToString(target.Game) + ".");
            return 1;
        }
        info.Version = target.Version.empty() ? info.Version : target.Version;
        info.Title = target.AppName.empty() ? gameName : target.AppName;
    } catch (const std::exception& exception) {
        Engine::Log::Error(gameName + ". " + exception.what());
        return 1;
    }

    Assets::Scripts::Managers::LoggingCrashReporter crashReporter;
    const std::optional<Difficulty> level = options->Level;
    std::vector<const char*> arguments;
    for (const std::string& argument : options->Rest) arguments.push_back(argument.c_str());
    return Engine::SdlApplication::Main(
        info, static_cast<int>(arguments.size()), arguments.data(), [&crashReporter, game, level](Engine::SdlApplication& app) {
            app.RegisterScene(Scenes::SplashScene::BuildIndex, std::string(Scenes::SplashScene::Name),
                              [&crashReporter, game](Engine::Scene& scene) {
                                  Scenes::SplashScene::Build(scene, game, &crashReporter);
                              });
            app.RegisterScene(Scenes::MainScene::BuildIndex, std::string(Scenes::MainScene::Name),
                              [game, level](Engine::Scene& scene) { Scenes::MainScene::Build(scene, game, level); });
        });
}

}  // namespace Crosswords::App
