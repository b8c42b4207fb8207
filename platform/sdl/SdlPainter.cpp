/*
 * Paints a draw list through an SDL renderer, for the whole output or for given regions. A frame
 * may be redirected to a canvas texture that keeps its pixels; then the commands hidden by later
 * opaque fills are found, the list is replayed once per region under that region's clip, and the
 * canvas is copied to the screen. Sprite pictures and their scaled copies are cached and stamped
 * with the frame number for eviction, while text lines have a cache of their own. The cover search
 * must precede painting, which reads its flags, bounds and pieces by command index.
 */
#include "platform/sdl/SdlPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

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

namespace {

// A null renderer or a failed query counts as not software, which selects the general drawing
// path.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::shared_ptr<SdlFontLibrary> fonts)
    : _renderer(renderer), _fonts(std::move(fonts)), _software(IsSoftware(renderer)) {}

// Must run while the renderer still exists: SDL destroys a renderer's textures along with it, and
// the handles held here would then dangle.
SdlPainter::~SdlPainter() {
    DropAll();
    if (_canvas) SDL_DestroyTexture(_canvas);
}

void SdlPainter::SetRenderer(SDL_Renderer* renderer) {
    // The old renderer is gone already, and its textures with it.
    _sprites.clear();
    // The handles are forgotten without being destroyed, unlike in DropAll, because destroying
    // them a second time would touch freed memory. The byte count goes back to zero with them.
    _scaled.clear();
    _scaledBytes = 0;
    _texts.Forget();
    _canvas = nullptr;
    _renderer = renderer;
    _software = IsSoftware(renderer);
    // The new renderer may differ in its support for target textures, so the question is asked
    // again. The canvas itself is made by the next BeginCanvas.
    if (_canvasWanted) UseCanvas();
}

bool SdlPainter::UseCanvas() {
    _canvasWanted = true;
    SDL_RendererInfo info{};
    _keepsPixels = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    return _keepsPixels;
}

// Redirects drawing to the canvas, creating it on first use and again when the output size
// changes. False means the frame goes straight to the screen; the caller then must not call
// EndCanvas.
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
            // Stops creation from being tried again on later frames, until UseCanvas asks the
            // renderer anew.
            _keepsPixels = false;
            return false;
        }
        _canvasWidth = width;
        _canvasHeight = height;
    }
    SDL_SetRenderTarget(_renderer, _canvas);
    // ScaledTexture switches the render target in the middle of a frame and reads this flag to
    // know where to return.
    _onCanvas = true;
    return true;
}

void SdlPainter::EndCanvas(int width, int height) {
    _onCanvas = false;
    SDL_SetRenderTarget(_renderer, nullptr);
    // The canvas replaces what is on the screen; blending would mix it with the old contents
    // wherever its alpha is below 255.
    SDL_SetTextureBlendMode(_canvas, SDL_BLENDMODE_NONE);
    SDL_Rect all{0, 0, width, height};
    SDL_RenderCopy(_renderer, _canvas, &all, &all);
}

// Measures by rendering, so the texture is already cached when DrawText asks for it. The position
// is truncated exactly as DrawText does (10.7 becomes 10); otherwise the bounds could miss pixels
// that get drawn. A line without a texture has an empty rectangle and is never drawn.
DrawRect SdlPainter::TextBounds(const DrawCommand& command, std::string_view text) {
    const TextTextureCache::Line* line = TextTexture(command.Face, command.PixelSize, text, command.Tint);
    if (!line) return {};
    return {static_cast<float>(static_cast<int>(command.Area.X)), static_cast<float>(static_cast<int>(command.Area.Y)),
            static_cast<float>(line->Width), static_cast<float>(line->Height)};
}

void SdlPainter::DropAll() {
    for (auto& [id, entry] : _sprites)
        if (entry.Texture) SDL_DestroyTexture(entry.Texture);
    _sprites.clear();
    for (auto& [key, entry] : _scaled)
        if (entry.Texture) SDL_DestroyTexture(entry.Texture);
    _scaled.clear();
    _scaledBytes = 0;
    _texts.Clear();
}

// Sweeps out sprites and scaled copies unused for more than 300 frames. As Execute calls this on
// every 60th frame, an entry goes 301 to 360 frames after its last use.
void SdlPainter::Evict() {
    auto stale = [this](const auto& entry) { return _frame - entry.second.LastUsed > EvictAfterFrames; };
    for (auto it = _sprites.begin(); it != _sprites.end();) {
        if (stale(*it)) {
            if (it->second.Texture) SDL_DestroyTexture(it->second.Texture);
            // Erasing returns the next entry, so the loop advances only when nothing was removed.
            it = _sprites.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _scaled.begin(); it != _scaled.end();) {
        if (_frame - it->second.LastUsed > EvictAfterFrames)
            DropScaled(it);
        else
            ++it;
    }
}

// Returns the picture scaled to the given size and tinted, from the cache or newly made; null
// sends the caller to the general path. When temporary comes back true the caller owns the texture
// and must destroy it, otherwise the cache does. The source texture's blend, colour and alpha
// settings are changed on the way.
SDL_Texture* SdlPainter::ScaledTexture(const Sprite& sprite, CachedTexture& source, const SDL_Rect& size,
                                       SDL_Color tint, bool& temporary) {
    temporary = false;
    // Alpha is left out of the key, since DrawSprite applies it on each draw; a picture that fades
    // therefore reuses one copy. The tint is packed into 24 bits: red 255, green 128, blue 0 gives
    // 0xFF8000.
    const ScaledKey key{sprite.Id(), size.w, size.h,
                        static_cast<std::uint32_t>(tint.r) << 16 | static_cast<std::uint32_t>(tint.g) << 8 | tint.b};
    if (auto it = _scaled.find(key); it != _scaled.end()) {
        it->second.LastUsed = _frame;
        return it->second.Texture;
    }
    Uint32 format = 0;
    if (SDL_QueryTexture(source.Texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    auto target = [&] {
        SDL_Texture* texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, size.w, size.h);
        // Without blending a copy overwrites its target completely, so the undefined contents of a
        // new texture do not show through.
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        return texture;
    };
    SDL_Texture* scaled = target();
    if (!scaled) return nullptr;
    // Scaled with no blending and no tint, as the renderer scales a picture
    // into one of the destination's size before it blends it; then tinted
    // (red, green and blue times the tint, alpha kept) by a copy.
    SDL_SetTextureBlendMode(source.Texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source.Texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(source.Texture, 255);
    SDL_SetRenderTarget(_renderer, scaled);
    SDL_RenderCopy(_renderer, source.Texture, nullptr, nullptr);
    // The cached source goes back to the blend mode SpriteTexture gave it, because the general
    // path draws from the same texture.
    SDL_SetTextureBlendMode(source.Texture, SDL_BLENDMODE_BLEND);
    if (tint.r != 255 || tint.g != 255 || tint.b != 255) {
        SDL_Texture* tinted = target();
        if (tinted) {
            SDL_SetTextureColorMod(scaled, tint.r, tint.g, tint.b);
            SDL_SetRenderTarget(_renderer, tinted);
            SDL_RenderCopy(_renderer, scaled, nullptr, nullptr);
        }
        SDL_DestroyTexture(scaled);
        scaled = tinted;
    }
    SDL_SetRenderTarget(_renderer, _onCanvas ? _canvas : nullptr);
    // The clip does not survive the change of render target, so the one Paint has in force is set
    // again before drawing goes on.
    SDL_RenderSetClipRect(_renderer, &_clip);
    if (!scaled) return nullptr;
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);

    // Kept under a byte cap, the least recently used out; one that does not
    // fit beside this frame's is drawn once and destroyed.
    const std::size_t bytes = static_cast<std::size_t>(size.w) * size.h * 4u;
    while (_scaledBytes + bytes > ScaledCapBytes && !_scaled.empty()) {
        auto oldest = std::min_element(_scaled.begin(), _scaled.end(),
                                       [](const auto& a, const auto& b) { return a.second.LastUsed < b.second.LastUsed; });
        // Even the oldest copy was used in this frame. Dropping it would only force pictures of
        // this same frame to be scaled again.
        if (oldest->second.LastUsed == _frame) break;
        DropScaled(oldest);
    }
    if (_scaledBytes + bytes > ScaledCapBytes) {
        temporary = true;
        return scaled;
    }
    CachedTexture entry;
    entry.Texture = scaled;
    entry.Width = size.w;
    entry.Height = size.h;
    entry.LastUsed = _frame;
    _scaled.emplace(key, entry);
    _scaledBytes += bytes;
    return scaled;
}

// Destroys one scaled copy and moves the caller's iterator to the next entry, so that Evict can go
// on with its loop. The bytes are subtracted before the erase, while the entry can still be read.
void SdlPainter::DropScaled(std::unordered_map<ScaledKey, CachedTexture, ScaledKeyHash>::iterator& it) {
    SDL_DestroyTexture(it->second.Texture);
    _scaledBytes -= static_cast<std::size_t>(it->second.Width) * it->second.Height * 4u;
    it = _scaled.erase(it);
}

// Gives the sprite's texture, decoding and uploading it on first use. A failure is cached as an
// entry without a texture: it returns null, and since each request also refreshes its frame stamp,
// decoding is not repeated while the sprite keeps being drawn. Only after eviction is it tried
// again.
SdlPainter::CachedTexture* SdlPainter::SpriteTexture(const Sprite& sprite) {
    auto it = _sprites.find(sprite.Id());
    if (it == _sprites.end()) {
        CachedTexture entry;
        SDL_Surface* surface = nullptr;
        if (!sprite.Pixels().empty()) {
            // This surface borrows the sprite's pixels without copying them, so they must stay put
            // until it is freed below. On a little-endian machine the format means bytes in the
            // order red, green, blue, alpha, with rows packed at four bytes per pixel.
            surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(sprite.Pixels().data()), sprite.Width(),
                                                         sprite.Height(), 32, sprite.Width() * 4, SDL_PIXELFORMAT_ABGR8888);
        } else if (!sprite.Path().empty()) {
            surface = IMG_Load(sprite.Path().c_str());
            if (!surface) Log::Error("SdlPainter. Cannot decode " + sprite.Path() + ": " + IMG_GetError());
        }
        if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            // In the screen's own layout, pictures blend through the renderer's fast path.
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            // A failed conversion leaves null here, and the sprite then ends up as an entry
            // without a texture.
            surface = converted;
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

const TextTextureCache::Line* SdlPainter::TextTexture(FontFace face, int pixelSize, std::string_view text,
                                                     const Color& tint) {
    // Lines are rendered in their colour, so that drawing them blends with no
    // colour modulation (a much faster blit on the software renderer).
    const SDL_Color colour = ToSdl(tint);
    // The key starts with four single bytes (red, green, blue, face), then the size up to the bar,
    // then the text. Face 0 at size 24 with "Hi" ends in "024|Hi". The bar keeps size 2 with text
    // "4" apart from size 24. Alpha is missing because DrawText applies it when drawing.
    _key.clear();
    _key += static_cast<char>(colour.r);
    _key += static_cast<char>(colour.g);
    _key += static_cast<char>(colour.b);
    _key += static_cast<char>('0' + static_cast<int>(face));
    _key += std::to_string(pixelSize);
    _key += '|';
    _key += text;
    const TextTextureCache::Line* line = _texts.Find(_key);
    if (!line) {
        TextTextureCache::Line entry;
        if (TTF_Font* font = _fonts ? _fonts->Font(face, pixelSize) : nullptr) {
            // SDL_ttf needs a terminated string, which a string_view does not promise.
            const std::string copy(text);
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
            if (surface) {
                entry.Texture = SDL_CreateTextureFromSurface(_renderer, surface);
                entry.Width = surface->w;
                entry.Height = surface->h;
                SDL_FreeSurface(surface);
                if (entry.Texture) SDL_SetTextureBlendMode(entry.Texture, SDL_BLENDMODE_BLEND);
            }
        }
        // Added even when rendering failed, so a missing font or an unrenderable line is found in
        // the cache instead of being attempted again straight away.
        line = _texts.Add(_key, entry);
    }
    return line->Texture ? line : nullptr;
}

// Draws a picture either stretched over its area or, when sliced, as nine parts whose corners keep
// the border sizes while the edges and the middle stretch. A sprite without a texture is skipped.
void SdlPainter::DrawSprite(const DrawCommand& command) {
    CachedTexture* texture = SpriteTexture(*command.Picture);
    if (!texture) return;
    Tint(texture->Texture, command.Tint);
    const DrawRect& area = command.Area;
    if (!command.Sliced) {
        // The software renderer scales a picture into a new one of the
        // destination's size on every draw, then tints and blends that, pixel
        // by pixel in its slow general path. A picture that lies wholly inside
        // the clip (so that the renderer cuts nothing off) is drawn 1:1 from a
        // kept copy, scaled and tinted once, and blends in the fast path.
        const SDL_Rect whole{static_cast<int>(area.X), static_cast<int>(area.Y), static_cast<int>(area.W),
                             static_cast<int>(area.H)};
        SDL_Rect inside{};
        if (_software && whole.w > 0 && whole.h > 0 && (whole.w != texture->Width || whole.h != texture->Height) &&
            SDL_IntersectRect(&whole, &_clip, &inside) == SDL_TRUE && inside.w == whole.w && inside.h == whole.h) {
            const SDL_Color tint = ToSdl(command.Tint);
            bool temporary = false;
            if (SDL_Texture* scaled = ScaledTexture(*command.Picture, *texture, whole, tint, temporary)) {
                // Colour is already in the copy's pixels, so only alpha is set here. It must be
                // set on each draw because draws with different alpha share the copy.
                SDL_SetTextureAlphaMod(scaled, tint.a);
                SDL_RenderCopy(_renderer, scaled, nullptr, &whole);
                if (temporary) SDL_DestroyTexture(scaled);
                return;
            }
        }
        SDL_FRect dst{area.X, area.Y, area.W, area.H};
        SDL_RenderCopyF(_renderer, texture->Texture, nullptr, &dst);
        return;
    }
    // Nine parts: source borders in texture pixels, destination borders in screen pixels.
    const auto& border = command.Picture->Border;  // left, bottom, right, top
    const float sw = static_cast<float>(texture->Width), sh = static_cast<float>(texture->Height);
    // Cut positions in the texture: with a width of 64 and borders of 10, x is cut at 0, 10, 54
    // and 64. Rows count downwards, so the first vertical cut uses the top border, index 3, and
    // the last uses the bottom one, index 1.
    const float sx[4] = {0.0f, border[0], sw - border[2], sw};
    const float sy[4] = {0.0f, border[3], sh - border[1], sh};
    float left = command.Border[0], right = command.Border[2], top = command.Border[3], bottom = command.Border[1];
    // Borders wider than the area shrink in proportion so that they meet instead of crossing: 30
    // and 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves no middle column.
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
            // Parts without any size are left out, such as the column of a zero border or a middle
            // squeezed away above.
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
    const TextTextureCache::Line* texture = TextTexture(command.Face, command.PixelSize, text, command.Tint);
    if (!texture) return;
    SDL_SetTextureAlphaMod(texture->Texture, ToSdl(command.Tint).a);
    SDL_Rect dst{static_cast<int>(command.Area.X), static_cast<int>(command.Area.Y), texture->Width, texture->Height};
    SDL_RenderCopy(_renderer, texture->Texture, nullptr, &dst);
}

// Draws one command under the clip Paint has set. It relies on the arrays FindCovered filled for
// this same list, indexed by command.
void SdlPainter::Draw(const DrawList& list, std::size_t index) {
    const DrawCommand& command = list.Commands()[index];
    switch (command.Op) {
        case DrawOp::Rect: {
            SDL_Color c = ToSdl(command.Tint);
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            // Opaque fills need no blending (much faster on the software renderer).
            SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // A count of zero means the fill was not cut and is drawn whole. Otherwise only the
            // pieces that later fills leave visible are drawn; they are already limited to the
            // command's clip.
            const auto [first, count] = _pieceRange[index];
            if (count > 0) {
                SDL_RenderFillRects(_renderer, _pieces.data() + first, static_cast<int>(count));
                break;
            }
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

// Grows to whole pixels so that partly touched ones are included: X 10.4 with W 5.2 spans 10.4 to
// 15.6 and becomes x 10, width 6.
SDL_Rect ToPixelRect(const DrawRect& r) {
    const int x0 = static_cast<int>(std::floor(r.X)), y0 = static_cast<int>(std::floor(r.Y));
    return {x0, y0, static_cast<int>(std::ceil(r.X + r.W)) - x0, static_cast<int>(std::ceil(r.Y + r.H)) - y0};
}

// Rectangles that merely share an edge do not overlap, and an empty one overlaps nothing.
bool Overlap(const SDL_Rect& a, const DrawRect& b) {
    return b.X < static_cast<float>(a.x + a.w) && b.X + b.W > static_cast<float>(a.x) &&
           b.Y < static_cast<float>(a.y + a.h) && b.Y + b.H > static_cast<float>(a.y) && b.W > 0.0f && b.H > 0.0f;
}

// A box of pixels with exclusive right and bottom edges: X0 2, X1 5 holds columns 2, 3 and 4. The
// default box is empty. Inverted edges also count as empty, which is what Meet yields for boxes
// that lie apart.
struct PixelBox {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    bool Empty() const { return X1 <= X0 || Y1 <= Y0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(X1 - X0) * (Y1 - Y0); }
};

PixelBox Meet(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.X0, b.X0), std::max(a.Y0, b.Y0), std::min(a.X1, b.X1), std::min(a.Y1, b.Y1)};
}

// An empty inner box is refused, so a command with no recorded pixels is never taken for hidden.
bool Holds(const PixelBox& outer, const PixelBox& inner) {
    return !inner.Empty() && inner.X0 >= outer.X0 && inner.Y0 >= outer.Y0 && inner.X1 <= outer.X1 &&
           inner.Y1 <= outer.Y1;
}

// Rounds like ToPixelRect. The two must agree, since FindCovered takes its clips from this one and
// Paint from the other.
PixelBox Outward(const DrawRect& r) {
    return {static_cast<int>(std::floor(r.X)), static_cast<int>(std::floor(r.Y)), static_cast<int>(std::ceil(r.X + r.W)),
            static_cast<int>(std::ceil(r.Y + r.H))};
}

bool Whole(float value) { return value == std::trunc(value); }

// The pixels a rectangle fill sets, when they are known exactly: the software
// renderer truncates position and size (at least one pixel); any renderer
// fills a rectangle of whole numbers exactly.
std::optional<PixelBox> FillPixels(const DrawRect& r, bool software) {
    if (software) {
        const int x = static_cast<int>(r.X), y = static_cast<int>(r.Y);
        return PixelBox{x, y, x + std::max(static_cast<int>(r.W), 1), y + std::max(static_cast<int>(r.H), 1)};
    }
    if (Whole(r.X) && Whole(r.Y) && Whole(r.W) && Whole(r.H) && r.W >= 1.0f && r.H >= 1.0f)
        return PixelBox{static_cast<int>(r.X), static_cast<int>(r.Y), static_cast<int>(r.X + r.W),
                        static_cast<int>(r.Y + r.H)};
    return std::nullopt;
}

// The pixels an opaque fill surely sets under any renderer's rounding.
PixelBox SurelySet(const DrawRect& r) {
    // Rounds inwards, the opposite of Outward: X 1.5 with W 3.7 gives 2 to 4, that is 1 + 3 at the
    // far edge. Claiming too few pixels only loses a shortcut, while claiming too many would hide
    // something visible.
    return {static_cast<int>(std::ceil(r.X)), static_cast<int>(std::ceil(r.Y)),
            static_cast<int>(std::trunc(r.X) + std::trunc(r.W)), static_cast<int>(std::trunc(r.Y) + std::trunc(r.H))};
}

// Cuts `hole` out of `pieces`, each piece split in at most four.
void CutOut(std::vector<PixelBox>& pieces, const PixelBox& hole, std::vector<PixelBox>& scratch) {
    scratch.clear();
    for (const PixelBox& p : pieces) {
        const PixelBox m = Meet(p, hole);
        if (m.Empty()) {
            scratch.push_back(p);
            continue;
        }
        // Full-width strips above and below the hole come first, then the sides between them, so
        // the pieces never overlap. A hole of 4 to 6 both ways in a 10 by 10 piece leaves 10x4,
        // 10x4, 4x2 and 4x2.
        if (p.Y0 < m.Y0) scratch.push_back({p.X0, p.Y0, p.X1, m.Y0});
        if (m.Y1 < p.Y1) scratch.push_back({p.X0, m.Y1, p.X1, p.Y1});
        if (p.X0 < m.X0) scratch.push_back({p.X0, m.Y0, m.X0, m.Y1});
        if (m.X1 < p.X1) scratch.push_back({m.X1, m.Y0, p.X1, m.Y1});
    }
    pieces.swap(scratch);
}

}  // namespace

// Prepares the arrays that painting reads: bounds, hidden flags, the blend state for triangles,
// and the leftover pieces of large fills. Pixels a command touches are estimated generously and
// those a fill covers cautiously, so a doubtful case is drawn.
void SdlPainter::FindCovered(const DrawList& list, int width, int height, std::span<const DrawRect> regions) {
    DamageTracker::Bounds(list, width, height,
                          [this](const DrawCommand& command, std::string_view text) { return TextBounds(command, text); },
                          _bounds);
    const auto& commands = list.Commands();
    _hidden.assign(commands.size(), false);
    _opaqueBefore.assign(commands.size(), false);
    _pieceRange.assign(commands.size(), {0u, 0u});
    _pieces.clear();
    _covered = 0;
    // Filled before the early return below, because Draw reads these flags even when shortcuts are
    // off.
    bool opaque = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        _opaqueBefore[i] = opaque;
        if (commands[i].Op == DrawOp::Rect) opaque = ToSdl(commands[i].Tint).a == 255;
    }
    if (!_shortcuts) return;

    // The pixels each command may touch, and the pixels each opaque fill sets
    // for sure, both inside the clip in force.
    const PixelBox screen{0, 0, width, height};
    PixelBox clip = screen;
    std::vector<PixelBox> touched(commands.size());
    struct Cover {
        std::size_t Index;
        PixelBox Box;
    };
    std::vector<Cover> covers;
    // Only commands in the regions painted matter.
    std::vector<PixelBox> painted;
    // Limited to the screen, so a region wholly outside it becomes empty and matches no command.
    for (const DrawRect& region : regions) painted.push_back(Meet(screen, Outward(region)));
    auto inRegions = [&](const DrawRect& bounds) {
        const PixelBox box = Outward(bounds);
        return std::any_of(painted.begin(), painted.end(), [&](const PixelBox& p) { return !Meet(p, box).Empty(); });
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        // Clip changes are followed even outside the regions, because they decide the clip of
        // later commands that may lie inside.
        if (c.Op != DrawOp::Clip && c.Op != DrawOp::NoClip && !inRegions(_bounds[i])) continue;
        switch (c.Op) {
            case DrawOp::Clip: clip = Meet(screen, Outward(c.Area)); continue;
            case DrawOp::NoClip: clip = screen; continue;
            case DrawOp::Clear: touched[i] = screen; continue;
            case DrawOp::Rect: {
                const std::optional<PixelBox> exact = FillPixels(c.Area, _software);
                touched[i] = Meet(clip, exact ? *exact : Outward(c.Area));
                if (ToSdl(c.Tint).a == 255) {
                    const PixelBox sure = Meet(clip, exact ? *exact : SurelySet(c.Area));
                    // Pushed in list order, so the covers are sorted by command index; the binary
                    // search below depends on that.
                    if (!sure.Empty()) covers.push_back({i, sure});
                }
                continue;
            }
            case DrawOp::Sprite:
                if (_software && !c.Sliced) {
                    // Position and size are truncated separately, as for software fills: X 10.6
                    // with W 20.6 touches 10 to 30.
                    const int x = static_cast<int>(c.Area.X), y = static_cast<int>(c.Area.Y);
                    touched[i] = Meet(clip, {x, y, x + static_cast<int>(c.Area.W), y + static_cast<int>(c.Area.H)});
                } else {
                    touched[i] = Meet(clip, Outward(c.Area));
                }
                continue;
            default: touched[i] = Outward(_bounds[i]); continue;
        }
    }
    // Also ends the work for an output of zero size, whose covers are necessarily empty, so the
    // grid below has at least one cell.
    if (covers.empty()) return;

    // Every cover listed in each cell of a coarse grid that it overlaps, in
    // list order: a command is hidden when a later cover in the cell of its
    // top-left pixel holds it.
    constexpr int Cell = 64;
    // Rounded up so that a partial cell at the edge is counted: a width of 100 needs two columns.
    const int columns = (width + Cell - 1) / Cell, rows = (height + Cell - 1) / Cell;
    std::vector<std::vector<std::uint32_t>> grid(static_cast<std::size_t>(columns) * rows);
    for (std::uint32_t k = 0; k < covers.size(); ++k) {
        const PixelBox& b = covers[k].Box;
        // The far edge is exclusive, hence the minus one: a cover ending at 64 stays in cell 0.
        for (int gy = std::max(0, b.Y0 / Cell); gy <= std::min(rows - 1, (b.Y1 - 1) / Cell); ++gy)
            for (int gx = std::max(0, b.X0 / Cell); gx <= std::min(columns - 1, (b.X1 - 1) / Cell); ++gx)
                grid[static_cast<std::size_t>(gy) * columns + gx].push_back(k);
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const PixelBox& box = touched[i];
        if (box.Empty()) continue;
        // One cell is enough to look in: a cover that holds the box also holds its top-left pixel,
        // and so is listed in that pixel's cell.
        const int gx = std::clamp(box.X0 / Cell, 0, columns - 1), gy = std::clamp(box.Y0 / Cell, 0, rows - 1);
        const auto& cell = grid[static_cast<std::size_t>(gy) * columns + gx];
        // Finds the first cover drawn strictly after this command. Earlier fills lie beneath it,
        // and an opaque fill must not hide itself.
        auto later = std::upper_bound(cell.begin(), cell.end(), i,
                                      [&](std::size_t index, std::uint32_t k) { return index < covers[k].Index; });
        for (; later != cell.end(); ++later)
            if (Holds(covers[*later].Box, box)) {
                _hidden[i] = true;
                ++_covered;
                break;
            }
    }

    // Large fills still drawn are cut down to what later covers leave of them
    // (only where their pixels are known exactly).
    const long long large = static_cast<long long>(width) * height / 100;
    std::vector<PixelBox> pieces, scratch;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.Op != DrawOp::Rect || _hidden[i] || touched[i].Area() < large) continue;
        // Pieces are drawn as whole pixels, so a fill whose rounding is left to the renderer could
        // change shape if cut.
        if (!FillPixels(c.Area, _software)) continue;
        pieces.assign(1, touched[i]);
        bool cut = false;
        for (const Cover& cover : covers) {
            // Only later covers that meet the fill count, which also leaves out the fill's own
            // entry.
            if (cover.Index <= i || Meet(cover.Box, touched[i]).Empty()) continue;
            CutOut(pieces, cover.Box, scratch);
            cut = true;
            if (pieces.size() > MaxPieces) break;
        }
        // Too many pieces would cost more than they save, so such a fill keeps its zero range and
        // is drawn whole.
        if (!cut || pieces.size() > MaxPieces) continue;
        // Several covers together hide the fill, although none of them holds it alone.
        if (pieces.empty()) {
            _hidden[i] = true;
            ++_covered;
            continue;
        }
        _pieceRange[i] = {static_cast<std::uint32_t>(_pieces.size()), static_cast<std::uint32_t>(pieces.size())};
        for (const PixelBox& p : pieces) _pieces.push_back(SDL_Rect{p.X0, p.Y0, p.X1 - p.X0, p.Y1 - p.Y0});
    }
}

// Replays the whole list for one region. The region is the outer clip, and the list's own clips
// are intersected with it, so nothing is drawn outside. Hidden flags are shared by the regions of
// a frame.
void SdlPainter::Paint(const DrawList& list, const DrawRect& region) {
    const SDL_Rect area = ToPixelRect(region);
    SDL_Rect& clip = _clip;
    // Kept in a member because DrawSprite tests against it and ScaledTexture restores it.
    clip = area;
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
                // With no common pixels the renderer's clip stays as it was, and drawing commands
                // are skipped through this flag until the next clip change.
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
    // Lifts the clip so that the copy of the canvas to the screen, or later drawing by others, is
    // not cut to the last region.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlPainter::Execute(const DrawList& list) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return;
    const DrawRect all{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    Execute(list, std::span<const DrawRect>(&all, 1));
}

// Runs one frame over the regions. The frame number rises first, so that textures used now carry a
// newer stamp than the earlier ones eviction looks for.
void SdlPainter::Execute(const DrawList& list, std::span<const DrawRect> regions) {
    ++_frame;
    int width = 0, height = 0;
    const bool canvas = BeginCanvas(width, height);
    // Without a canvas the size may not have been read, so it is fetched here; if that fails
    // nothing is painted.
    if (!canvas && SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return;
    _drawn = 0;
    FindCovered(list, width, height, regions);
    for (const DrawRect& region : regions) Paint(list, region);
    if (canvas) EndCanvas(width, height);
    if (_frame % 60 == 0) Evict();
}

}  // namespace Engine
