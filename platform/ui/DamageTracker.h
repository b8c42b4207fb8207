#pragma once
// What changed between two frames' draw lists, as the screen regions that need
// painting again. Each drawing command is reduced to a signature (what it
// draws, where, and under which clip) and the rectangle it may touch; the
// lists are matched from both ends, and in the middle command by command when
// both have the same length. Every command that differs contributes its old and
// its new rectangle. The rectangles are grown to whole pixels with a margin,
// merged where they overlap, and grown again to hold every picture they cut
// into, so that no scaled picture is ever drawn in part (a scaled blit clipped
// at an edge samples differently). Many regions, or regions covering most of
// the screen, become one full-screen region.
//
// Painting each region from the bottom of the list (the clear) to the top with
// the renderer clipped to it gives the pixels a full redraw gives.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/ui/DrawList.h"

namespace Engine {

class DamageTracker {
public:
    // The pixel rectangle a text command covers (the back end knows its size).
    using TextBounds = std::function<DrawRect(const DrawCommand& command, std::string_view text)>;

    static constexpr std::size_t MaxRegions = 8;

    // Compares `next` with the list given last and remembers `next`. Returns
    // nothing when nothing changed; one rectangle of the whole screen when
    // everything must be drawn (the first list, a new screen size, `full`).
    std::vector<DrawRect> Next(const DrawList& next, int width, int height, const TextBounds& textBounds,
                               bool full = false);
    // Forgets the last list: the next one is drawn whole.
    void Reset() { _previous.clear(); }

    // Where each command of a list may draw, under its clip (screen pixels;
    // empty for commands that draw nothing). Shared with the painter's culling.
    static void Bounds(const DrawList& list, int width, int height, const TextBounds& textBounds,
                       std::vector<DrawRect>& bounds);
    // A clip as the painter applies it: grown outward to whole pixels.
    static DrawRect PixelClip(const DrawRect& clip);

private:
    struct Entry {
        std::uint64_t Signature = 0;
        DrawRect Area;
        bool Picture = false;  // a sprite: never drawn in part
    };
    void Describe(const DrawList& list, int width, int height, const TextBounds& textBounds,
                  std::vector<Entry>& entries);

    std::vector<Entry> _previous;
    std::vector<Entry> _next;
    std::vector<DrawRect> _bounds;
    int _width = 0;
    int _height = 0;
};

}  // namespace Engine
