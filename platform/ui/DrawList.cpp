/*
 * Records one frame as a sequence of commands, with text bytes and triangle vertices kept in two
 * shared buffers that the commands point into by offset and count. Shapes and text with no alpha
 * or no size are dropped, and neighbouring triangle calls are joined into one command. Hash folds
 * commands, vertices and text into one number. Drawing calls only append, so Reset has to come
 * before each new frame.
 */
#include "platform/ui/DrawList.h"

#include <cstring>

#include "platform/ui/Sprite.h"

namespace Engine {
namespace {

class Fnv {
public:
    void Bytes(const void* data, std::size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        // Xor before multiply, as in FNV-1a: each byte's effect depends on those before it, so the
        // order of commands counts too.
        for (std::size_t i = 0; i < size; ++i) {
            _hash ^= p[i];
            _hash *= 1099511628211ull;
        }
    }
    void Float(float f) { Bytes(&f, sizeof f); }
    void U64(std::uint64_t v) { Bytes(&v, sizeof v); }
    void Tint(const Color& c) {
        Float(c.r);
        Float(c.g);
        Float(c.b);
        Float(c.a);
    }
    void Area(const DrawRect& r) {
        Float(r.X);
        Float(r.Y);
        Float(r.W);
        Float(r.H);
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 1469598103934665603ull;
};

}  // namespace

void DrawList::Reset() {
    _commands.clear();
    _vertices.clear();
    _text.clear();
    // A clip left over from the last frame would make SetClip drop an equal first clip as already
    // set.
    _clip.reset();
}

void DrawList::Clear(Color color) {
    DrawCommand command;
    command.Op = DrawOp::Clear;
    command.Tint = color;
    _commands.push_back(command);
}

void DrawList::FillRect(const DrawRect& rect, Color color) {
    if (color.a <= 0.0f || rect.W <= 0.0f || rect.H <= 0.0f) return;
    DrawCommand command;
    command.Op = DrawOp::Rect;
    command.Area = rect;
    command.Tint = color;
    _commands.push_back(command);
}

void DrawList::DrawSprite(const Sprite& sprite, const DrawRect& rect, Color tint) {
    if (tint.a <= 0.0f || rect.W <= 0.0f || rect.H <= 0.0f || sprite.Width() <= 0) return;
    DrawCommand command;
    command.Op = DrawOp::Sprite;
    command.Area = rect;
    command.Tint = tint;
    // Only the address is kept, and Hash reads the sprite's Id through it, so the sprite must
    // outlive its use in this list.
    command.Picture = &sprite;
    _commands.push_back(command);
}

void DrawList::DrawSlicedSprite(const Sprite& sprite, const DrawRect& rect, Color tint, const float border[4]) {
    if (tint.a <= 0.0f || rect.W <= 0.0f || rect.H <= 0.0f || sprite.Width() <= 0) return;
    DrawCommand command;
    command.Op = DrawOp::Sprite;
    command.Area = rect;
    command.Tint = tint;
    command.Picture = &sprite;
    command.Sliced = true;
    std::memcpy(command.Border, border, sizeof command.Border);
    _commands.push_back(command);
}

void DrawList::DrawText(FontFace face, int pixelSize, std::string_view text, float x, float y, Color color) {
    if (color.a <= 0.0f || text.empty() || pixelSize <= 0) return;
    DrawCommand command;
    command.Op = DrawOp::Text;
    command.Area = {x, y, 0.0f, 0.0f};
    command.Tint = color;
    command.Face = face;
    command.PixelSize = pixelSize;
    // An offset stays valid when the buffer grows, where a pointer would not. After "OK", a
    // following "Cancel" gets First 2 and Count 6.
    command.First = static_cast<std::uint32_t>(_text.size());
    command.Count = static_cast<std::uint32_t>(text.size());
    _text.append(text);
    _commands.push_back(command);
}

void DrawList::DrawTriangles(const DrawVertex* vertices, std::size_t count) {
    // Vertices that do not fill a triangle are cut off: 7 become 6.
    count -= count % 3;
    if (count == 0) return;
    // Any command in between, a clip change included, ends the batch, so painting order and
    // clipping are kept.
    if (!_commands.empty() && _commands.back().Op == DrawOp::Triangles &&
        _commands.back().First + _commands.back().Count == _vertices.size()) {
        _commands.back().Count += static_cast<std::uint32_t>(count);  // join with the previous batch
    } else {
        DrawCommand command;
        command.Op = DrawOp::Triangles;
        command.First = static_cast<std::uint32_t>(_vertices.size());
        command.Count = static_cast<std::uint32_t>(count);
        _commands.push_back(command);
    }
    _vertices.insert(_vertices.end(), vertices, vertices + count);
}

void DrawList::SetClip(const std::optional<DrawRect>& clip) {
    // Repeating the clip in force records nothing, which also avoids splitting a triangle batch.
    if (clip == _clip) return;
    _clip = clip;
    DrawCommand command;
    command.Op = clip ? DrawOp::Clip : DrawOp::NoClip;
    if (clip) command.Area = *clip;
    _commands.push_back(command);
}

std::uint64_t DrawList::Hash() const {
    Fnv hash;
    for (const auto& c : _commands) {
        // Hashed field by field, because padding bytes inside the struct may differ between equal
        // commands.
        hash.Bytes(&c.Op, sizeof c.Op);
        hash.Area(c.Area);
        hash.Tint(c.Tint);
        hash.U64(c.Picture ? c.Picture->Id() : 0);
        for (float b : c.Border) hash.Float(b);
        hash.Bytes(&c.Sliced, sizeof c.Sliced);
        hash.Bytes(&c.Face, sizeof c.Face);
        hash.Bytes(&c.PixelSize, sizeof c.PixelSize);
        hash.Bytes(&c.First, sizeof c.First);
        hash.Bytes(&c.Count, sizeof c.Count);
    }
    for (const auto& v : _vertices) {
        hash.Float(v.X);
        hash.Float(v.Y);
        hash.Tint(v.Tint);
    }
    hash.Bytes(_text.data(), _text.size());
    return hash.Value();
}

}  // namespace Engine
