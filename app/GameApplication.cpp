#include "app/GameApplication.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "frame/BuildTargetsPool.h"
#include "frame/GamePipeline.h"
#include "frame/LoggingCrashReporter.h"
#include "frame/Static.h"
#include "frame/StartupManager.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace Crosswords::App {
namespace {

using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetGame;

constexpr double FrameSeconds = 1.0 / 60.0;

struct Options {
    int Frames = 3;
    std::string Assets;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.Frames);
            if (ec != std::errc{} || end != value.data() + value.size() || options.Frames < 0) {
                std::fprintf(stderr, "--frames needs a whole number of frames, not '%s'\n", argv[i]);
                return false;
            }
        } else if (arg == "--assets" && i + 1 < argc) {
            options.Assets = argv[++i];
        } else {
            std::fprintf(stderr, "Usage: %s [--frames N] [--assets DIR]\n", argv[0]);
            return false;
        }
    }
    return true;
}

std::string RootNames(const Engine::Scene& scene) {
    std::string names;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (!names.empty()) names += ", ";
        names += scene.GetRoot(i)->Name();
    }
    return names.empty() ? "none" : names;
}

void RegisterScenes(Assets::Scripts::Managers::ICrashReporter& crashReporter) {
    Engine::SceneManager::RegisterScene(0, "Splash", [&crashReporter](Engine::Scene&) {
        auto* startup = Engine::GameObject::Create("StartupManager");
        startup->AddComponent<Assets::Scripts::Managers::StartupManager>(&crashReporter);
    });
    Engine::SceneManager::RegisterScene(1, "Main", [](Engine::Scene&) {
        auto* pipeline = Engine::GameObject::Create("GamePipeline");
        pipeline->AddComponent<GamePipeline>();
    });
}

void ReportWhatWasBuilt(std::string_view gameName) {
    const auto& scene = Engine::SceneManager::GetActiveScene();
    Engine::Log::Info(std::string(gameName) + ". Scene '" + scene.Name() + "' (build index " +
                      std::to_string(scene.BuildIndex()) + "), roots: " + RootNames(scene) +
                      "; kept across scenes: " + RootNames(Engine::SceneManager::DontDestroyOnLoadScene()));
    if (auto* pipeline = Engine::FindObjectOfType<GamePipeline>(); pipeline && pipeline->GetInjector()) {
        std::string bound;
        for (auto name : pipeline->GetInjector()->BoundTypeNames()) bound += (bound.empty() ? "" : ", ") + std::string(name);
        Engine::Log::Info(std::string(gameName) + ". Bound: " + bound);
    }
}

}  // namespace

int RunGame(TargetGame game, int argc, char** argv) {
    const std::string gameName = Engine::EnumToString(game);
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (!options.Assets.empty()) Engine::Resources::SetRoot(options.Assets);

    try {
        BuildTargetsPool::SetResourceFolder("targets/" + gameName);
        const auto& target = Assets::Scripts::Static::Target();
        if (target.Game != game) {
            Engine::Log::Error(gameName + ". The build targets in '" + BuildTargetsPool::ResourcePath() +
                               "' select a target of " + Engine::EnumToString(target.Game) + ".");
            return 1;
        }
        Engine::Log::Info(gameName + ". Build target '" + target.Title + "', " +
                          Engine::EnumToString(target.Platform) + ", " +
                          Engine::EnumToString(BuildTargetsPool::Get().Mode) + ".");
    } catch (const std::exception& error) {
        Engine::Log::Error(gameName + ". " + error.what());
        return 1;
    }

    Assets::Scripts::Managers::LoggingCrashReporter crashReporter;
    RegisterScenes(crashReporter);
    Engine::SceneManager::LoadScene(0);
    for (int frame = 0; frame < options.Frames; ++frame) Engine::FrameDriver::Tick(frame * FrameSeconds);
    ReportWhatWasBuilt(gameName);

    Engine::World::Reset();
    return 0;
}

}  // namespace Crosswords::App
