#pragma once
// Colours written as "#RRGGBB" or "#RRGGBBAA" in style assets.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace Crosswords {

class ColorHex {
public:
    ColorHex() = delete;

    // The colour, or nothing for text of another form.
    static std::optional<Engine::Color> Parse(std::string_view text);
    // "#RRGGBBAA".
    static std::string Format(Engine::Color color);
};

}  // namespace Crosswords
