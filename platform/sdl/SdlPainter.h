#pragma once
// Executes draw lists with an SDL renderer: filled rectangles, pictures (whole
// or sliced), text lines rendered with SDL_ttf, triangles (SDL_RenderGeometry)
// and clip rectangles. Picture textures are cached and dropped when a few
// hundred frames pass without them; text lines live in a TextTextureCache
// bounded by its pixel bytes.
//
// A list can be painted in regions only (the damage the DamageTracker found):
// each region is painted from the clear up with the renderer clipped to it,
// and commands outside the region are skipped. In both cases a command that a
// later opaque rectangle covers completely is not drawn at all. A window's back
// buffer does not keep its pixels from one present to the next, so a windowed
// painter draws into a texture of its own (UseCanvas) and copies it to the
// window; a memory surface keeps them itself.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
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
    // Paints only the given regions of the screen (screen pixels).
    void Execute(const DrawList& list, std::span<const DrawRect> regions);
    // Windowed: paint into a texture that keeps the last frame (false when the
    // renderer has no render targets; then only whole frames are painted).
    bool UseCanvas();
    // Whether the last frame's pixels are still there to be painted over.
    bool KeepsPixels() const { return _keepsPixels; }
    void SetKeepsPixels(bool keeps) { _keepsPixels = keeps; }
    // Where a text command draws (its texture's size at its position).
    DrawRect TextBounds(const DrawCommand& command, std::string_view text);
    // Off: every command is drawn as the list says, whole, with no command
    // skipped as covered and no fill cut down (what painting with the
    // shortcuts must match pixel for pixel).
    void SetShortcuts(bool on) { _shortcuts = on; }
    // Commands skipped in the last Execute as covered, and drawn.
    std::size_t LastCovered() const { return _covered; }
    std::size_t LastDrawn() const { return _drawn; }

    std::size_t CachedTextures() const { return _sprites.size() + _texts.Count(); }
    const TextTextureCache& Texts() const { return _texts; }

private:
    struct CachedTexture {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        std::uint64_t LastUsed = 0;
    };

    // A picture scaled once to a size it is drawn at and tinted (see DrawSprite).
    struct ScaledKey {
        std::uint64_t Sprite = 0;
        int Width = 0;
        int Height = 0;
        std::uint32_t Tint = 0;  // red, green, blue
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& key) const {
            return std::hash<std::uint64_t>()(key.Sprite * 0x9E3779B97F4A7C15ull ^
                                              (static_cast<std::uint64_t>(key.Width) << 44) ^
                                              (static_cast<std::uint64_t>(key.Height) << 28) ^ key.Tint);
        }
    };
    static constexpr std::size_t ScaledCapBytes = 8u << 20;

    CachedTexture* SpriteTexture(const Sprite& sprite);
    SDL_Texture* ScaledTexture(const Sprite& sprite, CachedTexture& source, const SDL_Rect& size, SDL_Color tint,
                               bool& temporary);
    void DropScaled(std::unordered_map<ScaledKey, CachedTexture, ScaledKeyHash>::iterator& it);
    const TextTextureCache::Line* TextTexture(FontFace face, int pixelSize, std::string_view text, const Color& tint);
    void DrawSprite(const DrawCommand& command);
    void DrawText(const DrawCommand& command, std::string_view text);
    void DropAll();
    void Evict();
    void Paint(const DrawList& list, const DrawRect& region);
    void Draw(const DrawList& list, std::size_t index);
    void FindCovered(const DrawList& list, int width, int height, std::span<const DrawRect> regions);
    bool BeginCanvas(int& width, int& height);
    void EndCanvas(int width, int height);

    SDL_Renderer* _renderer;
    std::shared_ptr<SdlFontLibrary> _fonts;
    std::unordered_map<std::uint64_t, CachedTexture> _sprites;
    std::unordered_map<ScaledKey, CachedTexture, ScaledKeyHash> _scaled;
    std::size_t _scaledBytes = 0;
    bool _software = false;
    SDL_Rect _clip{0, 0, 0, 0};  // the clip in force while painting
    TextTextureCache _texts;
    std::vector<SDL_Vertex> _vertices;
    std::string _key;
    std::uint64_t _frame = 0;
    std::vector<DrawRect> _bounds;
    std::vector<bool> _hidden;
    std::vector<bool> _opaqueBefore;  // the last rectangle before the command was opaque
    // Fills drawn in pieces: for each command, its first piece and their count.
    static constexpr std::size_t MaxPieces = 48;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _pieceRange;
    std::vector<SDL_Rect> _pieces;
    bool _shortcuts = true;
    std::size_t _covered = 0;
    std::size_t _drawn = 0;
    bool _keepsPixels = false;
    bool _canvasWanted = false;
    SDL_Texture* _canvas = nullptr;
    bool _onCanvas = false;
    int _canvasWidth = 0;
    int _canvasHeight = 0;
};

}  // namespace Engine
