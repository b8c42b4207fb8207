/*
 * Turns the command line into an AppOptions value through CLI11 and produces the matching help
 * text. Register binds the options to the fields of one AppOptions object, partly directly and
 * partly through callbacks that check the text first. Both Parse overloads end in ParseWith, which
 * runs the parser and turns CLI11's exceptions into an error string with an empty result. Usage
 * registers the same options on a throwaway parser just to print them. The bindings are
 * references, so the options object has to stay alive and in place until parsing is over.
 */
#include "platform/sdl/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace Engine {
namespace {

// A raw string, so its line breaks reach the help text as written. It is the part that "see below"
// in the description of --replay points to.
constexpr const char* ReplayAndInputNotes = R"(Replay files (--replay) hold one step a line ('#' comments):
  frames N | wait SECONDS | tap X Y
  drag X1 Y1 X2 Y2 SECONDS | pinch CX CY FACTOR SECONDS
  key NAME (Escape, BackSpace, Space, Tab, Return, a letter)
  text STRING | resize W H | background | foreground
  shot FILE.png | dump FILE.json | quit
Coordinates are window pixels from the top-left corner; replays run at a fixed
1/60 s step; the exit code is 0 unless a step fails.

Desktop input: the mouse is one finger, Ctrl + wheel (or a touchpad pinch)
zooms, Escape is the back key, letters and Backspace type.)";

// The whole text must be the number: for "12a" from_chars stops at the 'a', so the end check
// rejects it although `value` already holds 12. Leading spaces, a plus sign, empty text and
// numbers too large for an int fail as well.
bool ParseInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "540x960" splits at the first 'x' into 540 and 960; "540x960x2" fails because "960x2" is not a
// whole number. Both sides must lie in 1 to 16384. The outputs may already have been changed when
// this returns false, so a caller must not use them then.
bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height) && width > 0 && height > 0 &&
           width <= 16384 && height <= 16384;
}

// An option with a value that must not be empty.
void AddPath(CLI::App& app, const std::string& name, std::optional<std::string>& target, const std::string& text,
             const std::string& valueName) {
    // The callback runs later, during the parse. It therefore keeps its own copy of `name`, whose
    // original may be a temporary of the AddPath call, while `target` is held by reference and
    // must still exist.
    app.add_option_function<std::string>(
           name,
           [&target, name](const std::string& value) {
               if (value.empty()) throw CLI::ValidationError(name, "needs a value that is not empty");
               target = value;
           },
           text)
        ->type_name(valueName);
}

std::optional<AppOptions> ParseWith(CLI::App& app, AppOptions& options, const std::vector<std::string>& arguments,
                                    std::string& error) {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // ValidationError derives from ParseError, so the messages thrown by the option callbacks
    // arrive here together with CLI11's own, such as the one for an unknown option.
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& failure) {
        error = failure.what();
        return std::nullopt;
    }
    // Returned as a copy, so the result does not depend on the caller's local object. Fields half
    // filled by a failed parse never get this far.
    return options;
}

}  // namespace

void AppOptions::Register(CLI::App& app, AppOptions& options) {
    // Removes CLI11's built-in help flag, which would end the parse with an exception and already
    // owns the names -h and --help. The flag added next just sets a bool.
    app.set_help_flag();
    app.add_flag("-h,--help", options.Help, "print this help and exit");
    app.add_flag("--version", options.Version, "print the version and exit");
    AddPath(app, "--data-dir", options.DataDir, "keep the preference store and the device id in DIR", "DIR");
    AddPath(app, "--assets", options.AssetsDir,
            "read the assets (puzzles, styles, sounds, pictures) from DIR instead of the folder found beside the "
            "executable",
            "DIR");
    app.add_option_function<std::string>(
           "--window",
           [&options](const std::string& value) {
               if (!ParseSize(value, options.Width, options.Height))
                   throw CLI::ValidationError("--window", "bad value '" + value + "' (WIDTHxHEIGHT in pixels)");
           },
           "window (screen) size in pixels, default 540x960")
        ->type_name("WxH");
    app.add_flag("--headless", options.Headless,
                 "no window and no sound: SDL's dummy video driver with the software renderer, a fixed 1/60 s step "
                 "per frame");
    app.add_option_function<std::string>(
           "--safe-area",
           [&options](const std::string& value) {
               auto insets = SdlDeviceInfo::ParseInsets(value);
               if (!insets)
                   throw CLI::ValidationError("--safe-area", "bad value '" + value + "' (four pixel counts L,T,R,B)");
               options.SafeArea = *insets;
           },
           "simulate screen insets (pixels) outside the safe area")
        ->type_name("L,T,R,B");
    app.add_flag("--dark", options.Dark, "the device reports dark mode");
    app.add_option_function<std::string>(
           "--frames",
           [&options](const std::string& value) {
               // Parsed into a local first, so Frames stays empty unless the value is good. An
               // empty Frames means the option was not given, which differs from an explicit 0.
               int frames = 0;
               if (!ParseInt(value, frames) || frames < 0)
                   throw CLI::ValidationError("--frames", "bad value '" + value + "' (a frame count, 0 or more)");
               options.Frames = frames;
           },
           "quit after N frames (headless default: 1)")
        ->type_name("N");
    AddPath(app, "--screenshot", options.ScreenshotFile, "save the last frame as a PNG when the run ends", "FILE.png");
    AddPath(app, "--dump-scene", options.DumpSceneFile,
            "write the scene (objects, activity, rectangles in window pixels, components, texts) when the run ends",
            "FILE.json");
    app.add_flag("--dump-prefs", options.DumpPrefs, "print every stored entry as key<TAB>type<TAB>value and exit");
    AddPath(app, "--replay", options.ReplayFile, "play the steps of FILE (see below)", "FILE");
    AddPath(app, "--audio-log", options.AudioLogFile,
            "write every clip played (frame, clip, volume) to FILE, one a line", "FILE");
    // This flag and --accelerated are stored independently; giving both is no parse error, so code
    // that reads the options has to apply the precedence.
    app.add_flag("--software-renderer", options.SoftwareRenderer,
                 "draw the window with SDL's software renderer (the default; wins over --accelerated)");
    app.add_flag("--accelerated", options.Accelerated,
                 "draw the window with SDL's accelerated renderer (OpenGL) instead of the software one");
    app.footer(ReplayAndInputNotes);
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& arguments, std::string& error) {
    AppOptions options;
    CLI::App app;
    Register(app, options);
    return ParseWith(app, options, arguments, error);
}

std::optional<AppOptions> AppOptions::Parse(int argc, const char* const* argv, std::string& error) {
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is the program's name, not an argument.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments, error);
}

std::string AppOptions::Usage(const std::string& program) {
    AppOptions options;
    CLI::App app(std::string(), program);
    Register(app, options);
    return app.help();
}

}  // namespace Engine
