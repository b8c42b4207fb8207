/*
 * Logs a link, hands it to SDL_OpenURL and logs any error it returns; the caller learns of
 * neither.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace Engine {

void SdlUrlOpener::Open(std::string_view url) {
    std::string link(url);
    Log::Info("Url. Opening " + link);
    if (SDL_OpenURL(link.c_str()) != 0) Log::Info(std::string("Url. SDL_OpenURL failed: ") + SDL_GetError());
}

}  // namespace Engine
