#pragma once
// The picture a window shows in the task bar and its title bar: a PNG file's
// bytes decoded with SDL2_image and handed to SDL_SetWindowIcon.

#include <SDL.h>

#include <span>

namespace Engine {

class SdlWindowIcon {
public:
    // False (and a warning in the log) when the bytes are no picture; the window
    // then keeps the system's default icon.
    static bool Apply(SDL_Window* window, std::span<const unsigned char> png);
};

}  // namespace Engine
