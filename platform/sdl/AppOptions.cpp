#include "platform/sdl/AppOptions.h"

#include <charconv>

namespace Engine {
namespace {

bool ParseInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height) && width > 0 && height > 0 &&
           width <= 16384 && height <= 16384;
}

}  // namespace

std::string AppOptions::Usage(const std::string& program) {
    return "Usage: " + program + R"( [options]

  --data-dir DIR        keep the preference store and the device id in DIR
  --assets DIR          read the assets (puzzles, styles, sounds, pictures) from DIR
  --window WxH          window (screen) size in pixels, default 540x960
  --headless            no window and no sound: SDL's dummy video driver with the
                        software renderer, a fixed 1/60 s step per frame
  --safe-area L,T,R,B   simulate screen insets (pixels) outside the safe area
  --dark                the device reports dark mode
  --frames N            quit after N frames (headless default: 1)
  --screenshot FILE.png save the last frame as a PNG when the run ends
  --dump-scene FILE.json  write the scene (objects, activity, rectangles in
                        window pixels, components, texts) when the run ends
  --dump-prefs          print every stored entry as key<TAB>type<TAB>value, exit
  --replay FILE         play the steps of FILE, one a line ('#' comments):
                          frames N | wait SECONDS | tap X Y
                          drag X1 Y1 X2 Y2 SECONDS | pinch CX CY FACTOR SECONDS
                          key NAME (Escape, BackSpace, Space, Tab, Return, a letter)
                          text STRING | resize W H | background | foreground
                          shot FILE.png | dump FILE.json | quit
                        coordinates are window pixels from the top-left corner;
                        replays run at a fixed 1/60 s step; the exit code is 0
                        unless a step fails
  --software-renderer   draw a window with SDL's software renderer
  --help                this text

Desktop input: the mouse is one finger, Ctrl + wheel (or a touchpad pinch)
zooms, Escape is the back key, letters and Backspace type.
)";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& arguments, std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string arg = arguments[i];
        std::string value;
        bool inlineValue = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto take = [&](std::string& out) {
            if (inlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= arguments.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        auto bad = [&](const std::string& v) {
            error = "bad value for " + arg + ": '" + v + "'";
            return std::nullopt;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--dark") {
            options.Dark = true;
        } else if (arg == "--dump-prefs") {
            options.DumpPrefs = true;
        } else if (arg == "--software-renderer") {
            options.SoftwareRenderer = true;
        } else if (arg == "--data-dir" || arg == "--assets" || arg == "--replay" || arg == "--dump-scene" ||
                   arg == "--screenshot") {
            if (!take(v)) return std::nullopt;
            if (v.empty()) return bad(v);
            if (arg == "--data-dir") options.DataDir = v;
            if (arg == "--assets") options.AssetsDir = v;
            if (arg == "--replay") options.ReplayFile = v;
            if (arg == "--dump-scene") options.DumpSceneFile = v;
            if (arg == "--screenshot") options.ScreenshotFile = v;
        } else if (arg == "--window") {
            if (!take(v)) return std::nullopt;
            if (!ParseSize(v, options.Width, options.Height)) return bad(v);
        } else if (arg == "--safe-area") {
            if (!take(v)) return std::nullopt;
            auto insets = SdlDeviceInfo::ParseInsets(v);
            if (!insets) return bad(v);
            options.SafeArea = *insets;
        } else if (arg == "--frames") {
            if (!take(v)) return std::nullopt;
            int frames = 0;
            if (!ParseInt(v, frames) || frames < 0) return bad(v);
            options.Frames = frames;
        } else {
            error = "unknown option '" + arguments[i] + "'";
            return std::nullopt;
        }
    }
    return options;
}

std::optional<AppOptions> AppOptions::Parse(int argc, const char* const* argv, std::string& error) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments, error);
}

}  // namespace Engine
