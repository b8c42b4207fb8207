/*
 * Decodes picture bytes from memory into a surface and gives it to the window as its icon.
 */
#include "platform/sdl/SdlWindowIcon.h"

#include <SDL_image.h>

#include <string>

#include "platform/core/Log.h"

namespace Engine {

bool SdlWindowIcon::Apply(SDL_Window* window, std::span<const unsigned char> png) {
    if (!window || png.empty()) return false;
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 makes IMG_Load_RW close the stream, even when decoding fails.
    SDL_Surface* icon = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!icon) {
        Log::Warning(std::string("SdlWindowIcon. The window icon is no picture: ") + IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy.
    SDL_FreeSurface(icon);
    return true;
}

}  // namespace Engine
