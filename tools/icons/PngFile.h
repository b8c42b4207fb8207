#pragma once
// Writes RGBA pixels as a PNG file with libpng.

#include <cstdint>
#include <string>
#include <vector>

namespace Tools::Icons {

class PngFile {
public:
    // False, with `error` set, when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      std::string& error);
};

}  // namespace Tools::Icons
