#include "platform/sdl/SdlPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/DamageTracker.h"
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

SdlPainter::~SdlPainter() {
    DropAll();
    if (_canvas) SDL_DestroyTexture(_canvas);
}

void SdlPainter::SetRenderer(SDL_Renderer* renderer) {
    // The old renderer is gone already, and its textures with it.
    _sprites.clear();
    _texts.Forget();
    _canvas = nullptr;
    _renderer = renderer;
    if (_canvasWanted) UseCanvas();
}

bool SdlPainter::UseCanvas() {
    _canvasWanted = true;
    SDL_RendererInfo info{};
    _keepsPixels = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    return _keepsPixels;
}

bool SdlPainter::BeginCanvas(int& width, int& height) {
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return false;
    if (!_canvasWanted || !_keepsPixels) return false;
    if (_canvas && (_canvasWidth != width || _canvasHeight != height)) {
        SDL_DestroyTexture(_canvas);
        _canvas = nullptr;
    }
    if (!_canvas) {
        _canvas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!_canvas) {
            Log::Warning(std::string("SdlPainter. No canvas texture (") + SDL_GetError() + "): whole frames are painted.");
            _keepsPixels = false;
            return false;
        }
        _canvasWidth = width;
        _canvasHeight = height;
    }
    SDL_SetRenderTarget(_renderer, _canvas);
    return true;
}

void SdlPainter::EndCanvas(int width, int height) {
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetTextureBlendMode(_canvas, SDL_BLENDMODE_NONE);
    SDL_Rect all{0, 0, width, height};
    SDL_RenderCopy(_renderer, _canvas, &all, &all);
}

DrawRect SdlPainter::TextBounds(const DrawCommand& command, std::string_view text) {
    const TextTextureCache::Line* line = TextTexture(command.Face, command.PixelSize, text);
    if (!line) return {};
    return {static_cast<float>(static_cast<int>(command.Area.X)), static_cast<float>(static_cast<int>(command.Area.Y)),
            static_cast<float>(line->Width), static_cast<float>(line->Height)};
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

void SdlPainter::Draw(const DrawList& list, std::size_t index) {
    const DrawCommand& command = list.Commands()[index];
    switch (command.Op) {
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
            // Triangles blend as the rectangle drawn last before them in the list left the renderer.
            SDL_SetRenderDrawBlendMode(_renderer, _opaqueBefore[index] ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            _vertices.resize(command.Count);
            for (std::uint32_t i = 0; i < command.Count; ++i) {
                const DrawVertex& v = list.Vertices()[command.First + i];
                _vertices[i] = SDL_Vertex{SDL_FPoint{v.X, v.Y}, ToSdl(v.Tint), SDL_FPoint{0.0f, 0.0f}};
            }
            SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
            break;
        }
        default: break;
    }
}

namespace {

SDL_Rect ToPixelRect(const DrawRect& r) {
    const int x0 = static_cast<int>(std::floor(r.X)), y0 = static_cast<int>(std::floor(r.Y));
    return {x0, y0, static_cast<int>(std::ceil(r.X + r.W)) - x0, static_cast<int>(std::ceil(r.Y + r.H)) - y0};
}

bool Overlap(const SDL_Rect& a, const DrawRect& b) {
    return b.X < static_cast<float>(a.x + a.w) && b.X + b.W > static_cast<float>(a.x) &&
           b.Y < static_cast<float>(a.y + a.h) && b.Y + b.H > static_cast<float>(a.y) && b.W > 0.0f && b.H > 0.0f;
}

// The pixels an opaque rectangle surely sets under either renderer's rounding
// (the software renderer truncates position and size), inside its clip.
DrawRect SurelyCovered(const DrawRect& area, const DrawRect& clip) {
    const float x0 = std::max(std::ceil(area.X), std::ceil(clip.X));
    const float y0 = std::max(std::ceil(area.Y), std::ceil(clip.Y));
    const float x1 = std::min(std::trunc(area.X) + std::trunc(area.W), std::floor(clip.X + clip.W));
    const float y1 = std::min(std::trunc(area.Y) + std::trunc(area.H), std::floor(clip.Y + clip.H));
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Holds(const DrawRect& outer, const DrawRect& inner) {
    return inner.W > 0.0f && inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.W <= outer.X + outer.W &&
           inner.Y + inner.H <= outer.Y + outer.H;
}

}  // namespace

void SdlPainter::FindCovered(const DrawList& list, int width, int height) {
    DamageTracker::Bounds(list, width, height,
                          [this](const DrawCommand& command, std::string_view text) { return TextBounds(command, text); },
                          _bounds);
    const auto& commands = list.Commands();
    _hidden.assign(commands.size(), false);
    _opaqueBefore.assign(commands.size(), false);
    _covered = 0;
    bool opaque = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        _opaqueBefore[i] = opaque;
        if (commands[i].Op == DrawOp::Rect) opaque = ToSdl(commands[i].Tint).a == 255;
    }
    // Large opaque rectangles, each with the pixels it surely sets.
    struct Cover {
        std::size_t Index;
        DrawRect Area;
    };
    std::vector<Cover> covers;
    const DrawRect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    const float large = 0.01f * screen.W * screen.H;
    DrawRect clip = screen;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.Op == DrawOp::Clip) clip = c.Area;
        if (c.Op == DrawOp::NoClip) clip = screen;
        if (c.Op != DrawOp::Rect || ToSdl(c.Tint).a != 255) continue;
        DrawRect sure = SurelyCovered(c.Area, clip);
        if (sure.W * sure.H >= large) covers.push_back({i, sure});
    }
    if (covers.empty()) return;
    std::size_t first = 0;  // the first cover later than the command
    for (std::size_t i = 0; i < commands.size(); ++i) {
        while (first < covers.size() && covers[first].Index <= i) ++first;
        const DrawOp op = commands[i].Op;
        if (op == DrawOp::Clip || op == DrawOp::NoClip) continue;
        for (std::size_t k = first; k < covers.size(); ++k)
            if (Holds(covers[k].Area, _bounds[i])) {
                _hidden[i] = true;
                ++_covered;
                break;
            }
    }
}

void SdlPainter::Paint(const DrawList& list, const DrawRect& region) {
    const SDL_Rect area = ToPixelRect(region);
    SDL_Rect clip = area;
    bool visible = true;
    SDL_RenderSetClipRect(_renderer, &area);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const auto& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        switch (command.Op) {
            case DrawOp::Clear: {
                if (_hidden[i]) break;
                SDL_Color c = ToSdl(command.Tint);
                SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(_renderer, &area);
                ++_drawn;
                break;
            }
            case DrawOp::Clip: {
                SDL_Rect wanted = ToPixelRect(command.Area);
                visible = SDL_IntersectRect(&wanted, &area, &clip) == SDL_TRUE;
                if (visible) SDL_RenderSetClipRect(_renderer, &clip);
                break;
            }
            case DrawOp::NoClip:
                clip = area;
                visible = true;
                SDL_RenderSetClipRect(_renderer, &area);
                break;
            default:
                if (!visible || _hidden[i] || !Overlap(clip, _bounds[i])) break;
                Draw(list, i);
                ++_drawn;
                break;
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlPainter::Execute(const DrawList& list) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return;
    const DrawRect all{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    Execute(list, std::span<const DrawRect>(&all, 1));
}

void SdlPainter::Execute(const DrawList& list, std::span<const DrawRect> regions) {
    ++_frame;
    int width = 0, height = 0;
    const bool canvas = BeginCanvas(width, height);
    if (!canvas && SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return;
    _drawn = 0;
    FindCovered(list, width, height);
    for (const DrawRect& region : regions) Paint(list, region);
    if (canvas) EndCanvas(width, height);
    if (_frame % 60 == 0) Evict();
}

}  // namespace Engine
