#pragma once
// Decodes PNG and JPEG files from memory with SDL2_image, after checking the
// byte count and the size the file's header declares against the limits.

#include "platform/image/IImageDecoder.h"

namespace Engine {

class SdlImageDecoder final : public IImageDecoder {
public:
    std::optional<DecodedImage> Decode(std::string_view bytes, const ImageLimits& limits, std::string& error) override;
};

}  // namespace Engine
