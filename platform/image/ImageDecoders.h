#pragma once
// The engine's process-wide picture decoder. The application installs its
// back end; until then (and in tests that install nothing) nothing decodes.

#include <memory>

#include "platform/image/IImageDecoder.h"

namespace Engine {

class ImageDecoders {
public:
    static IImageDecoder& Current();
    // Replaces the decoder in use (null: back to none); returns the previous one.
    static std::unique_ptr<IImageDecoder> Install(std::unique_ptr<IImageDecoder> decoder);
};

}  // namespace Engine
