#pragma once
// The format and size a PNG or JPEG file declares, read from its first bytes
// without decoding it. Other formats are not recognised.

#include <optional>
#include <string_view>

namespace Engine {

struct ImageHeader {
    enum class Format { Png, Jpeg };

    Format Kind = Format::Png;
    int Width = 0;
    int Height = 0;

    // Nothing for a file that is neither a PNG nor a JPEG, or whose header is cut short.
    static std::optional<ImageHeader> Read(std::string_view bytes);
};

}  // namespace Engine
