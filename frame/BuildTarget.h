#pragma once
// One store build of the game, as authored in the "Targets" asset. Platform,
// Game, StoreUrl and the two download addresses are read while the game runs;
// the rest serves the build process.

#include <cstdint>
#include <string>

#include "frame/TargetGame.h"
#include "frame/TargetPlatform.h"

namespace Assets::Scripts::Build {

struct BuildTarget {
    TargetPlatform Platform = TargetPlatform::Android;
    std::string Title;
    TargetGame Game = TargetGame::LumethCrosswords;
    std::string AppName;
    std::string BundleId;
    std::string Version;
    std::int32_t AndroidVersionCode = 0;
    std::string iOSBuildNumber;
    std::string StoreUrl;
    // Scene references by scene name: the splash scene (build index 0) and the main scene (build index 1).
    std::string SplashScreenScene;
    std::string MainScene;
    std::int32_t SocialAppIndex = 0;
    std::string AnalyticsConfigFileName;
    std::string AppNameTerm;
    // Where fresh copies of the other-apps file and the region-links file are
    // downloaded from at start (https; empty: the shipped copies stay).
    std::string OtherAppsUrl;
    std::string RegionLinksUrl;

    bool operator==(const BuildTarget&) const = default;
};

}  // namespace Assets::Scripts::Build
