#pragma once
// Static accessors shared by all code: the screen size, the build target of
// this run with its game and platform, and the debug settings.

#include <cstdint>

#include "frame/BuildTarget.h"
#include "frame/BuildTargetsPool.h"
#include "frame/DebugSettings.h"
#include "frame/GameProfile.h"

namespace Assets::Scripts {

class Static {
public:
    Static() = delete;

    // The current screen size in pixels.
    static int ScreenWidth();
    static int ScreenHeight();

    static Build::BuildTargetsPool& BuildTargetsPool();
    // The selected target, fetched once and kept for the run (a test that
    // reloads the pool gets the new one).
    static const Build::BuildTarget& Target();
    static Build::TargetGame Game() { return Target().Game; }
    static Build::TargetPlatform Platform() { return Target().Platform; }
    // What the running game has and does differently (GameProfile.h).
    static const Build::GameProfile& Profile() { return Build::GameProfile::For(Game()); }

    static Build::DebugSettings& DebugSettings();
};

}  // namespace Assets::Scripts
