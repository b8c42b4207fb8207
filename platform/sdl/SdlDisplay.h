#pragma once
// Where frames go: a resizable window with its renderer, or (headless) SDL's
// software renderer drawing on a memory surface. Sizes are drawable pixels.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct DisplayOptions {
    bool Headless = false;
    int Width = 540;
    int Height = 960;
    std::string Title = "Crosswords";
    bool SoftwareRenderer = false;  // windowed: skip the accelerated renderer (and never load OpenGL)
    bool VSync = true;
    std::span<const unsigned char> IconPng{};  // the window's icon, a PNG file's bytes; none when empty
};

class SdlDisplay {
public:
    // SDL's video subsystem must be initialised. Returns nullptr (logged) on failure.
    static std::unique_ptr<SdlDisplay> Create(const DisplayOptions& options);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SDL_Renderer* Renderer() const { return _renderer; }
    SDL_Window* Window() const { return _window; }
    bool IsHeadless() const { return _headless; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Window points to drawable pixels (1 unless the window is high-DPI).
    float PixelsPerPoint() const { return _pixelsPerPoint; }
    // Dots per inch of the display the window is on (160 when SDL cannot tell).
    float Dpi() const;
    // Rises whenever the renderer is recreated (its textures are gone then).
    unsigned Generation() const { return _generation; }

    // Asks for a new size. Headless: applied at once. Windowed: the window is
    // resized and the new size arrives with the window event (SyncSize).
    void Resize(int width, int height);
    // Reads the drawable size again after a window event; true when it changed.
    bool SyncSize();

    void Present();
    // The pixels of the current frame as RGBA bytes (before Present).
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
    bool SavePng(const std::string& path) const;

private:
    SdlDisplay() = default;
    bool CreateHeadless(int width, int height);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    bool _headless = false;
    int _width = 0;
    int _height = 0;
    float _pixelsPerPoint = 1.0f;
    unsigned _generation = 1;
};

}  // namespace Engine
