#pragma once
// Turns the bytes of a picture file from outside the game (a downloaded icon)
// into pixels, within limits.

#include <optional>
#include <string>
#include <string_view>

#include "platform/image/DecodedImage.h"
#include "platform/image/ImageLimits.h"

namespace Engine {

class IImageDecoder {
public:
    virtual ~IImageDecoder() = default;
    // Nothing, with `error` set to one readable line, for bytes over the
    // limit, a file that is not a PNG or JPEG, a declared size over the limit,
    // or a file that does not decode.
    virtual std::optional<DecodedImage> Decode(std::string_view bytes, const ImageLimits& limits, std::string& error) = 0;
};

}  // namespace Engine
