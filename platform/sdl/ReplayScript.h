#pragma once
// A replay file: one step a line, '#' starts a comment. Steps (coordinates in
// window pixels, origin top-left):
//   frames N | wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 SECONDS
//   pinch CX CY FACTOR SECONDS | key NAME | text STRING | resize W H
//   background | foreground | shot FILE.png | dump FILE.json | quit
// Key names: Escape, BackSpace, Space, Tab, Return, or a letter.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ReplayStep {
    enum class Kind { Frames, Wait, Tap, Drag, Pinch, Key, Text, Resize, Background, Foreground, Shot, Dump, Quit };
    Kind Type = Kind::Frames;
    std::vector<float> Numbers;
    std::string Argument;  // key name, text, or file
    int Line = 0;
};

class ReplayScript {
public:
    // Nothing (and `error` naming the line) when a line is not a valid step.
    static std::optional<ReplayScript> Parse(std::string_view text, std::string& error);
    static std::optional<ReplayScript> Load(const std::string& path, std::string& error);

    const std::vector<ReplayStep>& Steps() const { return _steps; }

private:
    std::vector<ReplayStep> _steps;
};

}  // namespace Engine
