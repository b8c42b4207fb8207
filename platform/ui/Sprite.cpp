/*
 * Keeps a registry of sprites by name, filled from PNG files or from pixels in memory. Load and
 * Create return the registered sprite if the name is taken and otherwise register a new one, even
 * when its source is bad, so neither returns null; Find only looks. Loading reads just the
 * picture's size and keeps its path, leaving the pixels empty.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Engine {
namespace {

// std::less<> lets a string_view be looked up without building a string. Nothing removes entries,
// so the pointers handed out stay valid until the program's static objects are destroyed.
std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    return sprites;
}

std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
}

// The first 24 bytes suffice: the signature, the first chunk's length and type, then width and
// height. On failure the outputs are left untouched.
bool ReadPngSize(const std::string& path, int& width, int& height) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(Signature), std::end(Signature), header)) return false;
    if (!std::equal(header + 12, header + 16, "IHDR")) return false;
    // PNG stores numbers with the highest byte first, so the bytes 0, 0, 1, 0 mean 256. Each byte
    // is widened to unsigned before shifting so the top one cannot run into a sign bit.
    auto be32 = [&](int at) {
        return (static_cast<std::uint32_t>(header[at]) << 24) | (static_cast<std::uint32_t>(header[at + 1]) << 16) |
               (static_cast<std::uint32_t>(header[at + 2]) << 8) | static_cast<std::uint32_t>(header[at + 3]);
    };
    std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

Sprite::Sprite(std::string name, std::string path, int width, int height, std::vector<std::uint8_t> pixels)
    : _name(std::move(name)), _path(std::move(path)), _width(width), _height(height), _pixels(std::move(pixels)),
      _id(NextId()) {}

Sprite* Sprite::Load(std::string_view name) {
    auto& registry = Registry();
    if (auto it = registry.find(name); it != registry.end()) return it->second.get();
    std::string path = (Resources::Root() / (std::string(name) + ".png")).string();
    int width = 0, height = 0;
    if (!ReadPngSize(path, width, height)) {
        Log::Error("Sprite. Cannot read picture '" + std::string(name) + "' at " + path + ".");
        // A failed load is registered too, with an empty path and size 0 by 0, so asking again
        // neither reads the disk nor logs again.
        path.clear();
    }
    auto sprite = std::make_unique<Sprite>(std::string(name), path, width, height, std::vector<std::uint8_t>{});
    return registry.emplace(std::string(name), std::move(sprite)).first->second.get();
}

Sprite* Sprite::Create(std::string_view name, int width, int height, std::vector<std::uint8_t> rgba) {
    auto& registry = Registry();
    // An existing name wins and the pixels passed in are dropped.
    if (auto it = registry.find(name); it != registry.end()) return it->second.get();
    // Needs four bytes per pixel. The signs are tested before the casts, and the product is taken
    // in size_t so that large sizes do not overflow int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("Sprite. Pixels of '" + std::string(name) + "' do not match its size.");
        width = height = 0;
        rgba.clear();
    }
    auto sprite = std::make_unique<Sprite>(std::string(name), std::string(), width, height, std::move(rgba));
    return registry.emplace(std::string(name), std::move(sprite)).first->second.get();
}

Sprite* Sprite::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second.get();
}

Sprite* Sprite::WhiteCircle() {
    constexpr int Size = 128;
    // Checked here as well as in Create, to avoid drawing the circle again only to discard it.
    if (auto it = Registry().find("builtin/circle"); it != Registry().end()) return it->second.get();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Size * Size * 4), 255);
    const float radius = Size * 0.5f;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
            // Alpha falls from 1 to 0 over the last pixel before the radius, which smooths the
            // rim; the colour stays white throughout. At x = 127, y = 64 the pixel's centre is
            // about 63.5 from the middle, so coverage is about 0.498 and alpha 127.
            float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            pixels[static_cast<std::size_t>((y * Size + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    }
    return Create("builtin/circle", Size, Size, std::move(pixels));
}

// Later calls get the sprite registered by the first one.
Sprite* Sprite::White() { return Create("builtin/white", 1, 1, {255, 255, 255, 255}); }

}  // namespace Engine
