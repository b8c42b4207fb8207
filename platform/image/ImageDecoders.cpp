/*
 * Keeps the decoder in a function-local static that starts as NoImageDecoder, so Current can
 * dereference it unchecked.
 */
#include "platform/image/ImageDecoders.h"

#include <utility>

#include "platform/image/NoImageDecoder.h"

namespace Engine {
namespace {

std::unique_ptr<IImageDecoder>& Installed() {
    static std::unique_ptr<IImageDecoder> decoder = std::make_unique<NoImageDecoder>();
    return decoder;
}

}  // namespace

IImageDecoder& ImageDecoders::Current() { return *Installed(); }

std::unique_ptr<IImageDecoder> ImageDecoders::Install(std::unique_ptr<IImageDecoder> decoder) {
    if (!decoder) decoder = std::make_unique<NoImageDecoder>();
    // Afterwards `decoder` holds the previous one; references from Current to it last only as long
    // as the returned pointer.
    std::swap(Installed(), decoder);
    return decoder;
}

}  // namespace Engine
