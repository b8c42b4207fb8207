/*
 * Converts between colours and hexadecimal text, two digits a channel; Parse takes either letter
 * case and Format writes capitals.
 */
#include "look/ColorHex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Crosswords {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamps first so the result fits a byte, then rounds: 0.5 becomes 127.5 and then 128, written 80.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Engine::Color> ColorHex::Parse(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    // Alpha starts opaque for the short form: "#FF8000" fills 255, 128 and 0 and leaves 255.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Engine::Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
}

std::string ColorHex::Format(Engine::Color color) {
    // Room for the hash, eight digits and the closing zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b),
                  Channel(color.a));
    return text;
}

}  // namespace Crosswords
