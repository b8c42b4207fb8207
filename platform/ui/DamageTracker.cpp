/*
 * Finds the parts of the screen that must be redrawn by comparing the draw list of a frame with
 * the one before. Describe turns the drawing commands into entries of a signature and a pixel
 * area; Next matches the entries of both frames, gathers the areas of those that differ and joins
 * them into few rectangles. It then swaps the entry lists, so the frame just described is what the
 * next call compares with.
 */
#include "platform/ui/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/ui/Sprite.h"

namespace Engine {
namespace {

constexpr float Margin = 2.0f;

class Hash {
public:
    void Bytes(const void* data, std::size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            _value ^= p[i];
            _value *= 1099511628211ull;
        }
    }
    // Hashes the bytes of the object, so 0.0f and -0.0f count as different; that costs no more
    // than a needless redraw.
    template <class T>
    void Value(const T& value) {
        Bytes(&value, sizeof value);
    }
    std::uint64_t Result() const { return _value; }

private:
    std::uint64_t _value = 1469598103934665603ull;
};

bool Empty(const DrawRect& r) { return r.W <= 0.0f || r.H <= 0.0f; }

// Rectangles that merely touch have no intersection, so Merge leaves neighbours apart.
DrawRect Intersection(const DrawRect& a, const DrawRect& b) {
    const float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
    const float x1 = std::min(a.X + a.W, b.X + b.W), y1 = std::min(a.Y + a.H, b.Y + b.H);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

DrawRect Union(const DrawRect& a, const DrawRect& b) {
    // An empty rectangle is ignored; its position would otherwise stretch the result.
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x0 = std::min(a.X, b.X), y0 = std::min(a.Y, b.Y);
    const float x1 = std::max(a.X + a.W, b.X + b.W), y1 = std::max(a.Y + a.H, b.Y + b.H);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlaps(const DrawRect& a, const DrawRect& b) { return !Empty(Intersection(a, b)); }

bool Contains(const DrawRect& outer, const DrawRect& inner) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.W <= outer.X + outer.W &&
           inner.Y + inner.H <= outer.Y + outer.H;
}

// Whole pixels with the margin, inside the screen.
DrawRect Grow(const DrawRect& r, const DrawRect& screen) {
    // Rounds outwards after adding the margin: X 10.4 and W 5.2 become 8 to 18, a width of 10.
    const float x0 = std::floor(r.X - Margin), y0 = std::floor(r.Y - Margin);
    const float x1 = std::ceil(r.X + r.W + Margin), y1 = std::ceil(r.Y + r.H + Margin);
    return Intersection({x0, y0, x1 - x0, y1 - y0}, screen);
}

}  // namespace

// Rounds outwards to whole pixels: X 1.5 and W 2 cover pixels 1 to 4, a width of 3.
DrawRect DamageTracker::PixelClip(const DrawRect& clip) {
    const float x0 = std::floor(clip.X), y0 = std::floor(clip.Y);
    return {x0, y0, std::ceil(clip.X + clip.W) - x0, std::ceil(clip.Y + clip.H) - y0};
}

namespace {

// Joins overlapping rectangles until none overlap.
void Merge(std::vector<DrawRect>& regions) {
    bool joined = true;
    while (joined) {
        joined = false;
        // The search starts again after a join, because the larger rectangle may now overlap one
        // that was passed before. Each join removes a rectangle, so the loop ends.
        for (std::size_t i = 0; i < regions.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < regions.size(); ++j)
                if (Overlaps(regions[i], regions[j])) {
                    regions[i] = Union(regions[i], regions[j]);
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
    }
}

}  // namespace

void DamageTracker::Bounds(const DrawList& list, int width, int height, const TextBounds& textBounds,
                           std::vector<DrawRect>& bounds) {
    const DrawRect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    // One slot per command, clip commands included, so that Describe can use the same index; the
    // slots of clip commands keep the default rectangle.
    bounds.assign(list.Commands().size(), DrawRect{});
    DrawRect clip = screen;
    for (std::size_t i = 0; i < list.Commands().size(); ++i) {
        const DrawCommand& c = list.Commands()[i];
        DrawRect area;
        switch (c.Op) {
            case DrawOp::Clear: area = screen; break;
            case DrawOp::Rect:
            case DrawOp::Sprite: area = c.Area; break;
            // Text that cannot be measured counts as covering the screen.
            case DrawOp::Text: area = textBounds ? textBounds(c, list.TextOf(c)) : screen; break;
            case DrawOp::Triangles: {
                float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                for (std::uint32_t v = 0; v < c.Count; ++v) {
                    const DrawVertex& p = list.Vertices()[c.First + v];
                    if (v == 0) {
                        x0 = x1 = p.X;
                        y0 = y1 = p.Y;
                    }
                    x0 = std::min(x0, p.X);
                    y0 = std::min(y0, p.Y);
                    x1 = std::max(x1, p.X);
                    y1 = std::max(y1, p.Y);
                }
                area = {x0, y0, x1 - x0, y1 - y0};
                break;
            }
            // A new clip replaces the one before instead of narrowing it. The continue goes on
            // with the next command and leaves this slot untouched.
            case DrawOp::Clip: clip = Intersection(screen, PixelClip(c.Area)); continue;
            case DrawOp::NoClip: clip = screen; continue;
        }
        // The clip is applied after growing, so the margin does not reach past it. Clear ignores
        // the clip.
        bounds[i] = c.Op == DrawOp::Clear ? screen : Intersection(clip, Grow(area, screen));
    }
}

// Clip commands get no entry of their own. The clip in force goes into the signature of each
// command drawn under it, so a moved clip marks those commands as changed.
void DamageTracker::Describe(const DrawList& list, int width, int height, const TextBounds& textBounds,
                             std::vector<Entry>& entries) {
    Bounds(list, width, height, textBounds, _bounds);
    entries.clear();
    entries.reserve(list.Commands().size());
    DrawRect clip{};
    bool clipped = false;
    for (std::size_t i = 0; i < list.Commands().size(); ++i) {
        const DrawCommand& c = list.Commands()[i];
        if (c.Op == DrawOp::Clip) {
            clip = c.Area;
            clipped = true;
            continue;
        }
        if (c.Op == DrawOp::NoClip) {
            clipped = false;
            continue;
        }
        Hash hash;
        hash.Value(c.Op);
        hash.Value(c.Area);
        hash.Value(c.Tint);
        hash.Value(c.Picture ? c.Picture->Id() : 0);
        hash.Value(c.Border);
        hash.Value(c.Sliced);
        hash.Value(c.Face);
        hash.Value(c.PixelSize);
        hash.Value(clipped);
        if (clipped) hash.Value(clip);
        if (c.Op == DrawOp::Text) {
            const std::string_view text = list.TextOf(c);
            // The characters are hashed, not where they lie in the list, so text still matches
            // when other text is added before it. The same goes for the vertices below.
            hash.Bytes(text.data(), text.size());
        } else if (c.Op == DrawOp::Triangles) {
            hash.Bytes(list.Vertices().data() + c.First, c.Count * sizeof(DrawVertex));
        }
        entries.push_back({hash.Result(), _bounds[i], c.Op == DrawOp::Sprite});
    }
}

std::vector<DrawRect> DamageTracker::Next(const DrawList& next, int width, int height, const TextBounds& textBounds,
                                          bool full) {
    const DrawRect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    // Runs for a full redraw too, as the following call needs these entries to compare with.
    Describe(next, width, height, textBounds, _next);
    // There is nothing to compare with at the start or after a frame that drew nothing, and a new
    // size makes the old areas useless.
    const bool first = _previous.empty() || width != _width || height != _height;
    _width = width;
    _height = height;
    std::vector<DrawRect> regions;
    if (first || full) {
        std::swap(_previous, _next);
        regions.push_back(screen);
        return regions;
    }

    // Matched from both ends; what lies between differs.
    std::size_t head = 0;
    while (head < _previous.size() && head < _next.size() && _previous[head].Signature == _next[head].Signature) ++head;
    // The tail stops short of the head so that no entry is matched twice. From A B to A A B, the
    // head is 1 and the tail 1, which leaves the second A as the one difference.
    std::size_t tail = 0;
    while (tail < _previous.size() - head && tail < _next.size() - head &&
           _previous[_previous.size() - 1 - tail].Signature == _next[_next.size() - 1 - tail].Signature)
        ++tail;
    const std::size_t oldEnd = _previous.size() - tail, newEnd = _next.size() - tail;
    auto add = [&](const DrawRect& r) {
        if (!Empty(r)) regions.push_back(r);
    };
    // With equal counts, the entries between are compared in pairs, and those that still match
    // cost nothing. Both areas are added: the old one has to be uncovered, the new one drawn.
    if (oldEnd - head == newEnd - head) {
        for (std::size_t i = head; i < newEnd; ++i)
            if (_previous[i].Signature != _next[i].Signature) {
                add(_previous[i].Area);
                add(_next[i].Area);
            }
    } else {
        // With different counts there is no pairing, so everything between head and tail is
        // redrawn.
        for (std::size_t i = head; i < oldEnd; ++i) add(_previous[i].Area);
        for (std::size_t i = head; i < newEnd; ++i) add(_next[i].Area);
    }
    // Nothing visible differs, and the empty result says that no redraw is needed.
    if (regions.empty()) {
        std::swap(_previous, _next);
        return regions;
    }

    // Whole pictures: a region that cuts into one (of either frame) takes all of it.
    for (bool grown = true; grown;) {
        // A region that grew may overlap another or cut into a further picture, so merging and
        // growing repeat until a pass changes nothing. The Contains test keeps a picture already
        // covered from counting as growth.
        Merge(regions);
        grown = false;
        for (DrawRect& region : regions)
            for (const auto* entries : {&_previous, &_next})
                for (const Entry& entry : *entries)
                    if (entry.Picture && Overlaps(region, entry.Area) && !Contains(region, entry.Area)) {
                        region = Union(region, entry.Area);
                        grown = true;
                    }
    }
    // The last pass merged and then grew nothing, so the regions do not overlap and the sum counts
    // no pixel twice.
    float area = 0.0f;
    for (const DrawRect& region : regions) area += region.W * region.H;
    // Many regions or a large area become one redraw of the screen; at 1000 x 1000 that happens
    // above 600,000 pixels.
    if (regions.size() > MaxRegions || area > 0.6f * screen.W * screen.H) regions.assign(1, screen);
    // Swapped this late because the growing above still needs the pictures of the old frame.
    std::swap(_previous, _next);
    return regions;
}

}  // namespace Engine
