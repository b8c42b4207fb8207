/*
 * Sets up an SDL renderer on a window or on a memory surface, and keeps its drawable size and
 * pixel scale for the rest of the program. Create picks the road once, and the headless flag then
 * decides how Resize, SyncSize and Dpi behave. A window keeps its renderer and has its size read
 * back through SyncSize, while a headless resize builds a new surface and renderer through
 * CreateHeadless. Frames leave through Present, or through ReadPixels, on which SavePng is built.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/sdl/SdlWindowIcon.h"

namespace Engine {

// Any early return destroys the half-built display, whose destructor frees just what was made so
// far. Sizes below 1 are raised to 1.
std::unique_ptr<SdlDisplay> SdlDisplay::Create(const DisplayOptions& options) {
    auto display = std::unique_ptr<SdlDisplay>(new SdlDisplay());
    const int width = std::max(1, options.Width), height = std::max(1, options.Height);
    if (options.Headless) {
        display->_headless = true;
        if (!display->CreateHeadless(width, height)) return nullptr;
        return display;
    }
    display->_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!display->_window) {
        Log::Error(std::string("SdlDisplay. Cannot create the window: ") + SDL_GetError());
        return nullptr;
    }
    if (!options.IconPng.empty()) SdlWindowIcon::Apply(display->_window, options.IconPng);
    if (options.SoftwareRenderer) {
        // Without this SDL opens an OpenGL context only to decide how to put
        // the software renderer's pixels on the screen, which loads the whole
        // GL stack (under a software GL, LLVM and a pool of its threads) and
        // keeps it loaded; the window's own shared-memory surface is enough.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0);
        display->_renderer = SDL_CreateRenderer(display->_window, -1, flags);
    }
    // Reached both when the software renderer was asked for and when the accelerated one could not
    // be created, so a machine without usable acceleration still gets a picture.
    if (!display->_renderer) display->_renderer = SDL_CreateRenderer(display->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!display->_renderer) {
        Log::Error(std::string("SdlDisplay. Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(display->_renderer, SDL_BLENDMODE_BLEND);
    display->SyncSize();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(display->_renderer, &info);
    Log::Info(std::string("SdlDisplay. Window ") + std::to_string(display->_width) + "x" +
              std::to_string(display->_height) + " on renderer '" + (info.name ? info.name : "?") + "'.");
    return display;
}

// Builds the new surface and renderer before touching the old pair, so a failed resize leaves the
// previous frame and size in use. The generation rises on the first call too: a headless display
// starts at 2, a windowed one stays at 1.
bool SdlDisplay::CreateHeadless(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("SdlDisplay. Cannot create the frame surface: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("SdlDisplay. Cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    // The renderer goes first because it draws on the surface.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    _surface = surface;
    _renderer = renderer;
    // The blend mode belongs to a renderer, so a new one needs it set again.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _width = width;
    _height = height;
    ++_generation;
    return true;
}

SdlDisplay::~SdlDisplay() {
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
}

// SDL reports the density per window point here, so it is scaled to drawable pixels: 96 at 2
// pixels per point gives 192.
float SdlDisplay::Dpi() const {
    float ddpi = 0.0f;
    int index = _window ? SDL_GetWindowDisplayIndex(_window) : 0;
    if (!_headless && index >= 0 && SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
        return ddpi * _pixelsPerPoint;
    return 160.0f;
}

void SdlDisplay::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (_headless) {
        // An unchanged size is skipped, which spares the renderer and the textures made with it.
        if (width != _width || height != _height) CreateHeadless(width, height);
        return;
    }
    // SDL takes window points while callers give pixels: 1080 pixels at a scale of 2 ask for 540
    // points. Fractions are cut off.
    SDL_SetWindowSize(_window, static_cast<int>(static_cast<float>(width) / _pixelsPerPoint),
                      static_cast<int>(static_cast<float>(height) / _pixelsPerPoint));
    SyncSize();
}

// Needs the renderer to exist, so Create calls it last. An output of 1080 pixels for a window 540
// points wide sets the scale to 2; if SDL gives no output size, the window size is used and the
// scale is 1. Headless sizes change in CreateHeadless alone, hence false.
bool SdlDisplay::SyncSize() {
    if (_headless) return false;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &w, &h);
    if (SDL_GetRendererOutputSize(_renderer, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
        pw = w;
        ph = h;
    }
    _pixelsPerPoint = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    bool changed = pw != _width || ph != _height;
    _width = pw;
    _height = ph;
    return changed;
}

void SdlDisplay::Present() { SDL_RenderPresent(_renderer); }

// Rows are packed without padding, so 540x960 takes 2,073,600 bytes. The width, height and buffer
// are set even when the read fails; only the result tells whether the pixels are real.
bool SdlDisplay::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    width = _width;
    height = _height;
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
}

bool SdlDisplay::SavePng(const std::string& path) const {
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) {
        Log::Error(std::string("SdlDisplay. Cannot read the frame: ") + SDL_GetError());
        return false;
    }
    // The surface borrows the pixel buffer without copying it, so the vector must live until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("SdlDisplay. Cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine
