/*
 * Hands the whole image to libpng's simplified write API in one call and returns its message on
 * failure.
 */
#include "tools/icons/PngFile.h"

#include <png.h>

#include <cstring>

namespace Tools::Icons {

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The row stride of 0 means tightly packed rows, so rgba must hold width * height * 4 bytes.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace Tools::Icons
