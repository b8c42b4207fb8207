#pragma once
// One frame's drawing as a list of commands in screen pixels (origin at the
// top-left corner, y downward, as the back end draws). The scene renderer fills
// it; the back end executes it. Two frames whose lists hash alike look alike,
// which lets the main loop skip redrawing an unchanged screen.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/FontFace.h"

namespace Engine {

class Sprite;

struct DrawRect {
    float X = 0.0f, Y = 0.0f, W = 0.0f, H = 0.0f;
    bool operator==(const DrawRect&) const = default;
};

struct DrawVertex {
    float X = 0.0f, Y = 0.0f;
    Color Tint;
};

enum class DrawOp : std::uint8_t { Clear, Rect, Sprite, Text, Triangles, Clip, NoClip };

struct DrawCommand {
    DrawOp Op = DrawOp::Rect;
    DrawRect Area;                  // Rect, Sprite: destination; Text: top-left of the line; Clip: the clip
    Color Tint;
    const Engine::Sprite* Picture = nullptr;
    // Sprite: borders (left, bottom, right, top) in destination pixels when sliced.
    float Border[4] = {0, 0, 0, 0};
    bool Sliced = false;
    FontFace Face = FontFace::Regular;
    int PixelSize = 0;              // Text: font size in pixels
    std::uint32_t First = 0;        // Text: offset into the text buffer; Triangles: first vertex
    std::uint32_t Count = 0;        // Text: bytes; Triangles: vertices (a multiple of 3)
};

class DrawList {
public:
    void Reset();

    void Clear(Color color);
    void FillRect(const DrawRect& rect, Color color);
    void DrawSprite(const Sprite& sprite, const DrawRect& rect, Color tint);
    void DrawSlicedSprite(const Sprite& sprite, const DrawRect& rect, Color tint, const float border[4]);
    void DrawText(FontFace face, int pixelSize, std::string_view text, float x, float y, Color color);
    // Appends triangles (three vertices each).
    void DrawTriangles(const DrawVertex* vertices, std::size_t count);
    // A clip for the following commands; nothing: no clip.
    void SetClip(const std::optional<DrawRect>& clip);

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    std::string_view TextOf(const DrawCommand& command) const {
        return std::string_view(_text).substr(command.First, command.Count);
    }
    // A hash of everything drawn (commands, vertices, texts).
    std::uint64_t Hash() const;

private:
    std::vector<DrawCommand> _commands;
    std::vector<DrawVertex> _vertices;
    std::string _text;
    std::optional<DrawRect> _clip;
};

}  // namespace Engine
