#pragma once
// A picture: RGBA pixels made in code, or a PNG file of the assets folder
// ("pictures/arrow" is assets/pictures/arrow.png) whose pixels the back end
// decodes on first use. Sprites live for the whole process in one registry,
// so components hold plain pointers to them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Sprite {
public:
    // The sprite of that asset name; its size is read from the PNG header. A
    // missing or unreadable file gives a 0 x 0 sprite (logged), drawn as nothing.
    static Sprite* Load(std::string_view name);
    // A sprite from RGBA8 pixels, row 0 at the top. A name used before returns
    // the existing sprite unchanged.
    static Sprite* Create(std::string_view name, int width, int height, std::vector<std::uint8_t> rgba);
    // The sprite made or loaded under that name before; nullptr when none was
    // (lets pictures drawn in code be drawn once, not at every request).
    static Sprite* Find(std::string_view name);
    // A white disc with a soft edge (for ripples and round markers).
    static Sprite* WhiteCircle();
    // A 1 x 1 white pixel.
    static Sprite* White();

    const std::string& Name() const { return _name; }
    // Absolute file path for asset sprites, empty for sprites made in code.
    const std::string& Path() const { return _path; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Unique for the life of the process (texture caches key on it).
    std::uint64_t Id() const { return _id; }

    // Borders for sliced drawing, in sprite pixels: left, bottom, right, top.
    std::array<float, 4> Border{0.0f, 0.0f, 0.0f, 0.0f};

    Sprite(std::string name, std::string path, int width, int height, std::vector<std::uint8_t> pixels);

private:
    std::string _name;
    std::string _path;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _id = 0;
};

}  // namespace Engine
