#pragma once
// A decoded picture: RGBA8 pixels, row 0 at the top.

#include <cstdint>
#include <vector>

namespace Engine {

struct DecodedImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
};

}  // namespace Engine
