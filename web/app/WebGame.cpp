/*
 * Starts one game in the browser: it sets the asset root, loads the title for the chosen target,
 * installs the process-wide services, then registers the two scenes and hands control to the web
 * application. The target passed in decides the title, the data folder and what both scenes build.
 */
#include "web/app/WebGame.h"

#include <cw/Version.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "frame/BuildTargetsPool.h"
#include "frame/LoggingCrashReporter.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/image/ImageDecoders.h"
#include "platform/net/WebRequests.h"
#include "platform/sdlimage/SdlImageDecoder.h"
#include "platform/store/PlayerDataFolder.h"
#include "platform/web/FetchWebRequests.h"
#include "platform/web/WebApplication.h"
#include "scenes/MainScene.h"
#include "scenes/SplashScene.h"
#include "services/AnalyticsServices.h"
#include "services/JsonLinesAnalyticsService.h"

namespace Crosswords::Web {
namespace {

using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetGame;

// Where the page's data package puts the game's assets.
constexpr const char* AssetsFolder = "/assets";

}  // namespace

int RunWebGame(TargetGame game) {
    const std::string gameName = Engine::EnumToString(game);
    Engine::Resources::SetRoot(AssetsFolder);

    Engine::WebAppInfo info;
    info.GameName = gameName;
    info.Version = std::string(ProjectVersion);
    const std::optional<std::string> title = BuildTargetsPool::LoadForGame(game);
    // Without a title, start-up stops here with exit code 1, before a service is installed or the
    // application is created.
    if (!title) return 1;
    info.Title = *title;

    Engine::WebRequests::Install(std::make_unique<Engine::FetchWebRequests>());
    Engine::ImageDecoders::Install(std::make_unique<Engine::SdlImageDecoder>());
    // The events file lies in a folder resolved from the game's name, so the name also determines
    // where the data is kept.
    Crosswords::AnalyticsServices::Install(std::make_unique<Crosswords::JsonLinesAnalyticsService>(
        Engine::PlayerDataFolder::Resolve(gameName) / Crosswords::JsonLinesAnalyticsService::FileName));

    // They live as long as the page: the browser runs the frames after main has ended.
    static Assets::Scripts::Managers::LoggingCrashReporter crashReporter;
    // Constructed after the reporter, so if statics are destroyed at exit it goes first, while the
    // reporter handed to the splash scene still exists.
    static Engine::WebApplication app(info);
    // The target is captured by value because a scene may be built after this function has
    // returned; the reporter's address stays valid because it is static.
    app.RegisterScene(Scenes::SplashScene::BuildIndex, std::string(Scenes::SplashScene::Name),
                      [game](Engine::Scene& scene) { Scenes::SplashScene::Build(scene, game, &crashReporter); });
    app.RegisterScene(Scenes::MainScene::BuildIndex, std::string(Scenes::MainScene::Name),
                      [game](Engine::Scene& scene) { Scenes::MainScene::Build(scene, game, std::nullopt); });
    return app.Run() ? 0 : 1;
}

}  // namespace Crosswords::Web
