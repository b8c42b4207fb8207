#pragma once
// The decoder in use until a back end installs one: decodes nothing.

#include "platform/image/IImageDecoder.h"

namespace Engine {

class NoImageDecoder final : public IImageDecoder {
public:
    std::optional<DecodedImage> Decode(std::string_view bytes, const ImageLimits& limits, std::string& error) override;
};

}  // namespace Engine
