/*
 * Decodes PNG or JPEG bytes into tightly packed RGBA rows. Size and header checks come before the
 * decoder runs, so an oversized picture is refused without allocating its pixels. Each failure
 * fills the error text and returns no image.
 */
#include "platform/sdlimage/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/image/ImageHeader.h"

namespace Engine {

std::optional<DecodedImage> SdlImageDecoder::Decode(std::string_view bytes, const ImageLimits& limits,
                                                    std::string& error) {
    if (bytes.size() > limits.MaxBytes) {
        error = "the picture has " + std::to_string(bytes.size()) + " bytes, more than " +
                std::to_string(limits.MaxBytes);
        return std::nullopt;
    }
    const auto header = ImageHeader::Read(bytes);
    if (!header) {
        error = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    if (header->Width > limits.MaxWidth || header->Height > limits.MaxHeight) {
        error = "the picture is " + std::to_string(header->Width) + " x " + std::to_string(header->Height) +
                " pixels, more than " + std::to_string(limits.MaxWidth) + " x " + std::to_string(limits.MaxHeight);
        return std::nullopt;
    }
    // The stream reads the caller's bytes in place, so they must stay alive until it is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        error = std::string("cannot read the picture: ") + SDL_GetError();
        return std::nullopt;
    }
    // The header picks the loader. Neither loader closes the stream, so it is closed once below,
    // whether or not decoding worked.
    SDL_Surface* loaded = header->Kind == ImageHeader::Format::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    if (loaded == nullptr) {
        error = std::string("the picture does not decode: ") + IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any byte order of the
    // machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = std::string("the picture does not convert: ") + SDL_GetError();
        return std::nullopt;
    }
    DecodedImage image;
    image.Width = rgba->w;
    image.Height = rgba->h;
    // The limits were tested against the header only, so a decoded size that differs from it is
    // rejected.
    if (image.Width != header->Width || image.Height != header->Height) {
        SDL_FreeSurface(rgba);
        error = "the picture's pixels do not match its header";
        return std::nullopt;
    }
    // Rows are copied one at a time because the surface's pitch may include padding: a 3-pixel row
    // holds 12 bytes, however large the pitch.
    const std::size_t row = static_cast<std::size_t>(image.Width) * 4;
    image.Rgba.resize(row * static_cast<std::size_t>(image.Height));
    SDL_LockSurface(rgba);
    for (int y = 0; y < image.Height; ++y)
        std::memcpy(image.Rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                    row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace Engine
