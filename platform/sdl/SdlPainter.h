#pragma once
// Executes draw lists with an SDL renderer: filled rectangles, pictures (whole
// or sliced), text lines rendered with SDL_ttf, triangles (SDL_RenderGeometry)
// and clip rectangles. Picture textures are cached and dropped when a few
// hundred frames pass without them; text lines live in a TextTextureCache
// bounded by its pixel bytes.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/TextTextureCache.h"
#include "platform/ui/DrawList.h"

namespace Engine {

class Sprite;

class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, std::shared_ptr<SdlFontLibrary> fonts);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // After the display recreated its renderer: every texture is dropped.
    void SetRenderer(SDL_Renderer* renderer);
    void Execute(const DrawList& list);

    std::size_t CachedTextures() const { return _sprites.size() + _texts.Count(); }
    const TextTextureCache& Texts() const { return _texts; }

private:
    struct CachedTexture {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        std::uint64_t LastUsed = 0;
    };

    CachedTexture* SpriteTexture(const Sprite& sprite);
    const TextTextureCache::Line* TextTexture(FontFace face, int pixelSize, std::string_view text);
    void DrawSprite(const DrawCommand& command);
    void DrawText(const DrawCommand& command, std::string_view text);
    void DropAll();
    void Evict();

    SDL_Renderer* _renderer;
    std::shared_ptr<SdlFontLibrary> _fonts;
    std::unordered_map<std::uint64_t, CachedTexture> _sprites;
    TextTextureCache _texts;
    std::vector<SDL_Vertex> _vertices;
    std::string _key;
    std::uint64_t _frame = 0;
};

}  // namespace Engine
