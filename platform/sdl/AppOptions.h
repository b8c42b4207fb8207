#pragma once
// The command line of the games, read with CLI11. Register adds the back end's
// options to a parser that a program may extend with its own (the games add
// --difficulty); Parse reads the back end's options alone. --help and --version
// only set their flags: the caller prints the help text (CLI::App::help) or
// the version and stops.

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/SdlDeviceInfo.h"

namespace CLI {
class App;
}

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
    std::optional<std::string> AudioLogFile;
    std::optional<int> Frames;
    bool SoftwareRenderer = false;
    bool Accelerated = false;  // a window drawn by the accelerated renderer; else the software one
    bool Help = false;
    bool Version = false;

    // Adds every option of the back end to `app`; parsing fills `options`, which
    // must outlive the parse.
    static void Register(CLI::App& app, AppOptions& options);

    // Nothing, with `error` set, for an unknown option or a bad value.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::optional<AppOptions> Parse(int argc, const char* const* argv, std::string& error);
    // The help text of the back end's options alone.
    static std::string Usage(const std::string& program);
};

}  // namespace Engine
