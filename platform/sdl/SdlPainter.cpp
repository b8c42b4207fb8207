#include "platform/sdl/SdlPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/Sprite.h"

namespace Engine {
namespace {

constexpr std::uint64_t EvictAfterFrames = 300;

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void Tint(SDL_Texture* texture, const Color& color) {
    SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::shared_ptr<SdlFontLibrary> fonts)
    : _renderer(renderer), _fonts(std::move(fonts)) {}

SdlPainter::~SdlPainter() { DropAll(); }

void SdlPainter::SetRenderer(SDL_Renderer* renderer) {
    // The old renderer is gone already, and its textures with it.
    _sprites.clear();
    _texts.Forget();
    _renderer = renderer;
}

void SdlPainter::DropAll() {
    for (auto& [id, entry] : _sprites)
        if (entry.Texture) SDL_DestroyTexture(entry.Texture);
    _sprites.clear();
    _texts.Clear();
}

void SdlPainter::Evict() {
    auto stale = [this](const auto& entry) { return _frame - entry.second.LastUsed > EvictAfterFrames; };
    for (auto it = _sprites.begin(); it != _sprites.end();) {
        if (stale(*it)) {
            if (it->second.Texture) SDL_DestroyTexture(it->second.Texture);
            it = _sprites.erase(it);
        } else {
            ++it;
        }
    }
}

SdlPainter::CachedTexture* SdlPainter::SpriteTexture(const Sprite& sprite) {
    auto it = _sprites.find(sprite.Id());
    if (it == _sprites.end()) {
        CachedTexture entry;
        SDL_Surface* surface = nullptr;
        if (!sprite.Pixels().empty()) {
            surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(sprite.Pixels().data()), sprite.Width(),
                                                         sprite.Height(), 32, sprite.Width() * 4, SDL_PIXELFORMAT_ABGR8888);
        } else if (!sprite.Path().empty()) {
            surface = IMG_Load(sprite.Path().c_str());
            if (!surface) Log::Error("SdlPainter. Cannot decode " + sprite.Path() + ": " + IMG_GetError());
        }
        if (surface) {
            entry.Texture = SDL_CreateTextureFromSurface(_renderer, surface);
            entry.Width = surface->w;
            entry.Height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.Texture) {
                SDL_SetTextureBlendMode(entry.Texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.Texture, SDL_ScaleModeLinear);
            }
        }
        it = _sprites.emplace(sprite.Id(), entry).first;
    }
    it->second.LastUsed = _frame;
    return it->second.Texture ? &it->second : nullptr;
}

const TextTextureCache::Line* SdlPainter::TextTexture(FontFace face, int pixelSize, std::string_view text) {
    _key.clear();
    _key += static_cast<char>('0' + static_cast<int>(face));
    _key += std::to_string(pixelSize);
    _key += '|';
    _key += text;
    const TextTextureCache::Line* line = _texts.Find(_key);
    if (!line) {
        TextTextureCache::Line entry;
        if (TTF_Font* font = _fonts ? _fonts->Font(face, pixelSize) : nullptr) {
            const std::string copy(text);
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{255, 255, 255, 255});
            if (surface) {
                entry.Texture = SDL_CreateTextureFromSurface(_renderer, surface);
                entry.Width = surface->w;
                entry.Height = surface->h;
                SDL_FreeSurface(surface);
                if (entry.Texture) SDL_SetTextureBlendMode(entry.Texture, SDL_BLENDMODE_BLEND);
            }
        }
        line = _texts.Add(_key, entry);
    }
    return line->Texture ? line : nullptr;
}

void SdlPainter::DrawSprite(const DrawCommand& command) {
    CachedTexture* texture = SpriteTexture(*command.Picture);
    if (!texture) return;
    Tint(texture->Texture, command.Tint);
    const DrawRect& area = command.Area;
    if (!command.Sliced) {
        SDL_FRect dst{area.X, area.Y, area.W, area.H};
        SDL_RenderCopyF(_renderer, texture->Texture, nullptr, &dst);
        return;
    }
    // Nine parts: source borders in texture pixels, destination borders in screen pixels.
    const auto& border = command.Picture->Border;  // left, bottom, right, top
    const float sw = static_cast<float>(texture->Width), sh = static_cast<float>(texture->Height);
    const float sx[4] = {0.0f, border[0], sw - border[2], sw};
    const float sy[4] = {0.0f, border[3], sh - border[1], sh};
    float left = command.Border[0], right = command.Border[2], top = command.Border[3], bottom = command.Border[1];
    if (left + right > area.W) {
        float k = area.W / std::max(1e-3f, left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > area.H) {
        float k = area.H / std::max(1e-3f, top + bottom);
        top *= k;
        bottom *= k;
    }
    const float dx[4] = {area.X, area.X + left, area.X + area.W - right, area.X + area.W};
    const float dy[4] = {area.Y, area.Y + top, area.Y + area.H - bottom, area.Y + area.H};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (sx[column + 1] <= sx[column] || sy[row + 1] <= sy[row]) continue;
            if (dx[column + 1] <= dx[column] || dy[row + 1] <= dy[row]) continue;
            SDL_Rect src{static_cast<int>(sx[column]), static_cast<int>(sy[row]),
                         static_cast<int>(sx[column + 1] - sx[column]), static_cast<int>(sy[row + 1] - sy[row])};
            SDL_FRect dst{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            SDL_RenderCopyF(_renderer, texture->Texture, &src, &dst);
        }
    }
}

void SdlPainter::DrawText(const DrawCommand& command, std::string_view text) {
    const TextTextureCache::Line* texture = TextTexture(command.Face, command.PixelSize, text);
    if (!texture) return;
    Tint(texture->Texture, command.Tint);
    SDL_Rect dst{static_cast<int>(command.Area.X), static_cast<int>(command.Area.Y), texture->Width, texture->Height};
    SDL_RenderCopy(_renderer, texture->Texture, nullptr, &dst);
}

void SdlPainter::Execute(const DrawList& list) {
    ++_frame;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.Commands()) {
        switch (command.Op) {
            case DrawOp::Clear: {
                SDL_Color c = ToSdl(command.Tint);
                SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
                SDL_RenderClear(_renderer);
                break;
            }
            case DrawOp::Rect: {
                SDL_Color c = ToSdl(command.Tint);
                SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
                // Opaque fills need no blending (much faster on the software renderer).
                SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_FRect rect{command.Area.X, command.Area.Y, command.Area.W, command.Area.H};
                SDL_RenderFillRectF(_renderer, &rect);
                break;
            }
            case DrawOp::Sprite: DrawSprite(command); break;
            case DrawOp::Text: DrawText(command, list.TextOf(command)); break;
            case DrawOp::Triangles: {
                _vertices.resize(command.Count);
                for (std::uint32_t i = 0; i < command.Count; ++i) {
                    const DrawVertex& v = list.Vertices()[command.First + i];
                    _vertices[i] = SDL_Vertex{SDL_FPoint{v.X, v.Y}, ToSdl(v.Tint), SDL_FPoint{0.0f, 0.0f}};
                }
                SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
                break;
            }
            case DrawOp::Clip: {
                SDL_Rect clip{static_cast<int>(std::floor(command.Area.X)), static_cast<int>(std::floor(command.Area.Y)),
                              static_cast<int>(std::ceil(command.Area.X + command.Area.W) - std::floor(command.Area.X)),
                              static_cast<int>(std::ceil(command.Area.Y + command.Area.H) - std::floor(command.Area.Y))};
                if (clip.w <= 0 || clip.h <= 0) clip = SDL_Rect{0, 0, 0, 0};
                SDL_RenderSetClipRect(_renderer, &clip);
                break;
            }
            case DrawOp::NoClip: SDL_RenderSetClipRect(_renderer, nullptr); break;
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_frame % 60 == 0) Evict();
}

}  // namespace Engine
