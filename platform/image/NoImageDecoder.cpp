/*
 * Refuses every picture with the same error, without looking at its bytes.
 */
#include "platform/image/NoImageDecoder.h"

namespace Engine {

std::optional<DecodedImage> NoImageDecoder::Decode(std::string_view, const ImageLimits&, std::string& error) {
    error = "no picture decoder is installed";
    return std::nullopt;
}

}  // namespace Engine
