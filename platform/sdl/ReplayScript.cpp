/*
 * Turns replay text into a list of typed steps, or into an error message that names the line at
 * fault. Load reads a whole file and hands it to Parse, which cuts the text at newlines, skips
 * blank and '#' lines, looks up the first word in a table and checks the arguments against the
 * shape found there. Parsing is all or nothing: the first bad line ends it, so the caller gets no
 * partial script.
 */
#include "platform/sdl/ReplayScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/ui/KeyCode.h"

namespace Engine {
namespace {

// '\r' is cut at the back only, so a file with CRLF line ends parses like one with LF. The result
// is a view into the caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    while (true) {
        s = Trim(s);
        if (s.empty()) return words;
        std::size_t end = s.find_first_of(" \t");
        words.push_back(s.substr(0, end));
        if (end == std::string_view::npos) return words;
        s.remove_prefix(end);
    }
}

// The whole word must be consumed, so "12px" fails. from_chars also reads "inf" and "nan", which
// the isfinite test turns away.
bool ParseNumber(std::string_view word, float& value) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

struct Shape {
    ReplayStep::Kind Kind;
    int Numbers;       // count of numeric arguments, -1: one free-form argument
};

const std::map<std::string_view, Shape>& Shapes() {
    using K = ReplayStep::Kind;
    static const std::map<std::string_view, Shape> shapes = {
        {"frames", {K::Frames, 1}},   {"wait", {K::Wait, 1}},       {"tap", {K::Tap, 2}},
        {"drag", {K::Drag, 5}},       {"pinch", {K::Pinch, 4}},     {"key", {K::Key, -1}},
        {"text", {K::Text, -1}},      {"resize", {K::Resize, 2}},   {"background", {K::Background, 0}},
        {"foreground", {K::Foreground, 0}}, {"shot", {K::Shot, -1}}, {"dump", {K::Dump, -1}},
        {"quit", {K::Quit, 0}},
    };
    return shapes;
}

}  // namespace

std::optional<ReplayScript> ReplayScript::Parse(std::string_view text, std::string& error) {
    ReplayScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view raw = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // One past the size ends the loop. Text that ends in a newline gives one more, empty line,
        // which is skipped.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why + ": " + std::string(line);
            return std::nullopt;
        };
        auto words = Words(line);
        auto shape = Shapes().find(words[0]);
        if (shape == Shapes().end()) return fail("unknown step");
        ReplayStep step;
        step.Type = shape->second.Kind;
        step.Line = lineNumber;
        if (shape->second.Numbers < 0) {
            // Only the ends are trimmed, so a file name may hold spaces.
            std::string_view rest = Trim(line.substr(words[0].size()));
            if (step.Type == ReplayStep::Kind::Text) {
                // Everything after "text " as written, inner spaces included.
                rest = line.size() > 5 ? line.substr(5) : std::string_view();
            }
            if (rest.empty()) return fail("missing argument");
            if (step.Type == ReplayStep::Kind::Key && ParseKeyCode(rest) == KeyCode::None) return fail("unknown key");
            step.Argument = std::string(rest);
        } else {
            // The step's own name is one of the words: "tap 10 20" gives 3, and 3 - 1 matches the
            // 2 that tap wants.
            if (static_cast<int>(words.size()) - 1 != shape->second.Numbers) return fail("wrong number of arguments");
            for (std::size_t i = 1; i < words.size(); ++i) {
                float value = 0;
                if (!ParseNumber(words[i], value)) return fail("not a number '" + std::string(words[i]) + "'");
                step.Numbers.push_back(value);
            }
            bool negative = false;
            for (float v : step.Numbers) negative = negative || v < 0;
            if (negative) return fail("negative value");
            // Indexing is in range because the argument count was checked above.
            if (step.Type == ReplayStep::Kind::Resize && (step.Numbers[0] < 1 || step.Numbers[1] < 1)) return fail("empty size");
            // Numbers[2] is FACTOR. Zero passes the negative test, so it is refused here.
            if (step.Type == ReplayStep::Kind::Pinch && step.Numbers[2] <= 0) return fail("pinch factor must be positive");
        }
        script._steps.push_back(std::move(step));
    }
    return script;
}

std::optional<ReplayScript> ReplayScript::Load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream content;
    content << file.rdbuf();
    // The temporary string lives until Parse returns, and steps hold their own copies of
    // arguments, so no view outlives it.
    return Parse(content.str(), error);
}

}  // namespace Engine
