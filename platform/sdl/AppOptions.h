#pragma once
// The command line of the games (see Usage for the text of --help).

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/SdlDeviceInfo.h"

namespace Engine {

struct AppOptions {
    std::optional<std::string> DataDir;
    std::optional<std::string> AssetsDir;
    int Width = 540;
    int Height = 960;
    bool Headless = false;
    SafeAreaInsets SafeArea;
    bool Dark = false;
    std::optional<std::string> ReplayFile;
    std::optional<std::string> DumpSceneFile;
    bool DumpPrefs = false;
    std::optional<std::string> ScreenshotFile;
    std::optional<int> Frames;
    bool SoftwareRenderer = false;
    bool Help = false;

    // Nothing, with `error` set, for an unknown option or a bad value.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::optional<AppOptions> Parse(int argc, const char* const* argv, std::string& error);
    static std::string Usage(const std::string& program);
};

}  // namespace Engine
