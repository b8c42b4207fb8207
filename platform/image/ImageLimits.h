#pragma once
// How large a picture from outside the game may be: in bytes before decoding
// and in pixels per side, checked from the file's header before any pixel is
// decoded (so a small file that claims a huge picture is refused cheaply).

#include <cstddef>

namespace Engine {

struct ImageLimits {
    std::size_t MaxBytes = 256 * 1024;
    int MaxWidth = 512;
    int MaxHeight = 512;
};

}  // namespace Engine
