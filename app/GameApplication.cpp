/*
 * Takes one game from its command line to its exit code. Options are parsed first, and requests
 * that only print (help, version, analytics dump) return 0 before the assets are looked up. Then
 * the assets folder, the window title and the process-wide services are set up, all before
 * SdlApplication::Main receives the callback that registers the splash and main scenes. The
 * services are taken out again after Main has returned. A bad command line gives 2, and a failure
 * to find the assets or the title gives 1.
 */
#include "app/GameApplication.h"

#include <CLI/CLI.hpp>
#include <cw/Version.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "frame/BuildTargetsPool.h"
#include "frame/LoggingCrashReporter.h"
#include "model/Difficulty.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/curl/CurlWebRequests.h"
#include "platform/image/ImageDecoders.h"
#include "platform/net/WebRequests.h"
#include "platform/sdl/AppOptions.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdlimage/SdlImageDecoder.h"
#include "platform/store/PlayerDataFolder.h"
#include "scenes/MainScene.h"
#include "scenes/SplashScene.h"
#include "services/AnalyticsServices.h"
#include "services/JsonLinesAnalyticsService.h"

namespace Crosswords::App {
namespace {

using Assets::Scripts::Difficulty;
using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetGame;

}  // namespace

int RunGame(TargetGame game, std::span<const unsigned char> iconPng, int argc, char** argv) {
    const std::string gameName = Engine::EnumToString(game);
    // With argc 0 there is no argv[0] to build a string from, so the game's name stands in.
    const std::string program = argc > 0 ? argv[0] : gameName;

    // One command line: the back end's options and the game's own --difficulty.
    CLI::App cli(gameName + ": an arrow-word crossword game.", program);
    Engine::AppOptions options;
    Engine::AppOptions::Register(cli, options);
    // Stays empty unless --difficulty is given, and reaches MainScene::Build in that state.
    std::optional<Difficulty> level;
    cli.add_option_function<std::string>(
           "--difficulty",
           [&level](const std::string& value) {
               // A ValidationError is a ParseError, so a bad value leaves cli.parse and ends in
               // the catch below with exit code 2.
               auto parsed = Engine::ParseEnum<Difficulty>(value);
               if (!parsed)
                   throw CLI::ValidationError("--difficulty",
                                              "bad value '" + value + "' (Easy, Normal or Difficult)");
               level = *parsed;
           },
           "open straight on the current puzzle of Easy, Normal or Difficult instead of the menu")
        ->type_name("LEVEL");
    bool offline = false;
    cli.add_flag("--offline", offline,
                 "send no web request, as on a device without network (always so with --headless)");
    bool dumpAnalytics = false;
    cli.add_flag("--dump-analytics", dumpAnalytics,
                 "print what the game reported to analytics (the JSON lines of the data folder) and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        std::fprintf(stderr, "%s: %s\nRun with --help for the options.\n", gameName.c_str(), failure.what());
        return 2;
    }
    // Looked at only after a successful parse: --help beside a bad value still prints the error
    // and returns 2.
    if (options.Help) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    }
    if (options.Version) {
        std::printf("%s %s\n", gameName.c_str(), std::string(ProjectVersion).c_str());
        return 0;
    }
    std::optional<std::filesystem::path> dataOverride;
    if (options.DataDir) dataOverride = *options.DataDir;
    // The dump and the running game share this one path, so --dump-analytics with the same data
    // folder reads what earlier runs wrote.
    const std::filesystem::path analyticsFile =
        Engine::PlayerDataFolder::Resolve(gameName, dataOverride) / Crosswords::JsonLinesAnalyticsService::FileName;
    if (dumpAnalytics) {
        Crosswords::JsonLinesAnalyticsService::Dump(analyticsFile, std::cout);
        std::cout.flush();
        return 0;
    }
    std::string error;
    if (!Engine::SdlApplication::UseAssets(gameName, options.AssetsDir, error)) {
        std::fprintf(stderr, "%s: %s\n", gameName.c_str(), error.c_str());
        return 1;
    }

    Engine::AppInfo info;
    info.GameName = gameName;
    info.Version = std::string(ProjectVersion);
    info.IconPng = iconPng;
    // No title means no window to open; this branch prints nothing itself.
    const std::optional<std::string> title = BuildTargetsPool::LoadForGame(game);
    if (!title) return 1;
    info.Title = *title;

    // Headless runs (tests, screenshots) never reach out to the network.
    if (!offline && !options.Headless) Engine::WebRequests::Install(std::make_unique<Engine::CurlWebRequests>());
    Engine::ImageDecoders::Install(std::make_unique<Engine::SdlImageDecoder>());
    // Analytics stay on this computer: JSON lines in the data folder, nothing sent.
    Crosswords::AnalyticsServices::Install(std::make_unique<Crosswords::JsonLinesAnalyticsService>(analyticsFile));
    // The splash scene gets this object's address, so it is declared outside the Main call and
    // outlives every scene built during it.
    Assets::Scripts::Managers::LoggingCrashReporter crashReporter;
    // The scene callbacks copy game and level but refer to crashReporter. The exit code is kept in
    // a variable so that the services can be removed before returning.
    const int exitCode = Engine::SdlApplication::Main(info, options, [&crashReporter, game, level](Engine::SdlApplication& app) {
        app.RegisterScene(Scenes::SplashScene::BuildIndex, std::string(Scenes::SplashScene::Name),
                          [&crashReporter, game](Engine::Scene& scene) {
                              Scenes::SplashScene::Build(scene, game, &crashReporter);
                          });
        app.RegisterScene(Scenes::MainScene::BuildIndex, std::string(Scenes::MainScene::Name),
                          [game, level](Engine::Scene& scene) { Scenes::MainScene::Build(scene, game, level); });
    });
    // Stops the worker thread; requests still in flight are dropped.
    Engine::WebRequests::Install(nullptr);
    Crosswords::AnalyticsServices::Install(nullptr);
    Engine::ImageDecoders::Install(nullptr);
    return exitCode;
}

}  // namespace Crosswords::App
