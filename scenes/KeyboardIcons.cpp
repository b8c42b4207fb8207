/*
 * Rasterises keyboard glyphs from geometric tests instead of loading image files. Each public
 * function describes its shape as a predicate over a point in fractional picture coordinates and
 * hands it to Paint, which samples that predicate across every pixel and creates the sprite from
 * the result. The predicates are combinations of distance to a stroke, membership of a triangle
 * and distance from a centre. No state is kept between calls, so calling a function again paints
 * its picture again.
 */
#include "scenes/KeyboardIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

namespace Crosswords::Scenes {
namespace {

struct Point {
    float x, y;
};

constexpr int IconSize = 96;
// Nine samples per pixel give ten possible alpha levels, from 0 to 255. Painting cost grows with
// the square of this number.
constexpr int Samples = 3;  // per axis and pixel

float DistanceToSegment(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    // Projects p onto the segment's line, with 0 at a and 1 at b. A segment of zero length takes t
    // = 0, which avoids dividing by zero and measures the distance to a.
    float t = length2 > 0.0f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0f;
    // Clamping makes points beyond an end measure to that end, which gives strokes their round
    // caps.
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Within half the width of a polyline (round caps and joins).
bool OnPolyline(Point p, const std::vector<Point>& points, float width, bool closed) {
    const std::size_t count = points.size();
    // An open polyline needs at least one point, because count is unsigned and count - 1 would
    // wrap at zero. A closed one has an extra segment, from the last point back to the first.
    const std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i)
        if (DistanceToSegment(p, points[i], points[(i + 1) % count]) <= width * 0.5f) return true;
    return false;
}

bool InTriangle(Point p, Point a, Point b, Point c) {
    // The sign tells on which side of the line p2-p3 the point p1 lies.
    auto side = [](Point p1, Point p2, Point p3) { return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y); };
    const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean the point is outside. Accepting either uniform sign lets the corners come
    // in clockwise or anticlockwise order, and a zero, on an edge, counts as inside.
    return !(negative && positive);
}

// White pixels whose alpha is the share of samples inside the shape. Shape
// coordinates are fractions of the picture, (0, 0) top-left, y downward.
Engine::Sprite* Paint(const std::string& name, int width, int height, const std::function<bool(Point)>& inside) {
    // Everything starts at 255 and only alpha is overwritten below, so even fully transparent
    // pixels stay white and a filtered edge does not darken.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 255u);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    // Samples sit at 1/6, 1/2 and 5/6 of the pixel on each axis.
                    const Point p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples) / static_cast<float>(width),
                                  (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples) / static_cast<float>(height)};
                    if (inside(p)) ++hits;
                }
            // Integer division rounds down: 4 hits of 9 give 113, and 9 give exactly 255.
            pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u + 3u] =
                static_cast<std::uint8_t>(hits * 255 / (Samples * Samples));
        }
    return Engine::Sprite::Create(name, width, height, std::move(pixels));
}

Engine::Sprite* Chevron(const std::string& name, bool pointsLeft) {
    // The two directions mirror each other about x = 0.5: tips at 0.36 and 0.64, tails at 0.60 and
    // 0.40.
    const float tip = pointsLeft ? 0.36f : 0.64f, tail = pointsLeft ? 0.60f : 0.40f;
    const std::vector<Point> stroke{{tail, 0.24f}, {tip, 0.5f}, {tail, 0.76f}};
    return Paint(name, IconSize, IconSize, [stroke](Point p) { return OnPolyline(p, stroke, 0.10f, false); });
}

}  // namespace

std::vector<Engine::Sprite*> KeyboardIcons::Discs() {
    std::vector<Engine::Sprite*> discs;
    // Doubling yields five discs: 8, 16, 32, 64 and 128 pixels.
    for (int size = 8; size <= 128; size *= 2)
        discs.push_back(Paint("keyboard/disc_" + std::to_string(size), size, size, [](Point p) {
            const float dx = p.x - 0.5f, dy = p.y - 0.5f;
            return dx * dx + dy * dy <= 0.25f;
        }));
    return discs;
}

Engine::Sprite* KeyboardIcons::Backspace() {
    const std::vector<Point> outline{{0.10f, 0.50f}, {0.34f, 0.24f}, {0.88f, 0.24f}, {0.88f, 0.76f}, {0.34f, 0.76f}};
    const Point centre{0.61f, 0.50f};
    constexpr float arm = 0.11f;
    // The cross's strokes run 0.11 each way from the centre, so they span x 0.50 to 0.72 and stay
    // clear of the outline.
    const std::vector<Point> down{{centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}};
    const std::vector<Point> up{{centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm}};
    return Paint("keyboard/backspace", IconSize, IconSize, [=](Point p) {
        return OnPolyline(p, outline, 0.085f, true) || OnPolyline(p, down, 0.085f, false) ||
               OnPolyline(p, up, 0.085f, false);
    });
}

Engine::Sprite* KeyboardIcons::Rotate() {
    // Three quarters of a ring, open at the upper right, with an arrow head at
    // its upper end pointing clockwise.
    constexpr float radius = 0.28f, width = 0.10f;
    const Point centre{0.5f, 0.53f};
    constexpr float pi = std::numbers::pi_v<float>;
    // Angles in the picture's frame (y downward): the gap spans -90 .. -20 degrees.
    constexpr float gapFrom = -pi / 2.0f, gapTo = -pi / 9.0f;
    const float headAngle = gapFrom;
    // At -90 degrees this is the top of the ring, (0.5, 0.25), so the arrow tip below lands at
    // (0.67, 0.25).
    const Point end{centre.x + radius * std::cos(headAngle), centre.y + radius * std::sin(headAngle)};
    // Clockwise on screen at the top of the ring is to the right.
    const Point a{end.x + 0.17f, end.y}, b{end.x - 0.03f, end.y - 0.15f}, c{end.x - 0.03f, end.y + 0.15f};
    return Paint("keyboard/rotate", IconSize, IconSize, [=](Point p) {
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        const float angle = std::atan2(dy, dx);
        // atan2 returns angles from -pi to pi, and the gap lies wholly within that range, so two
        // plain comparisons suffice without wrapping.
        const bool onRing = std::abs(distance - radius) <= width * 0.5f && !(angle > gapFrom && angle < gapTo);
        return onRing || InTriangle(p, a, b, c);
    });
}

Engine::Sprite* KeyboardIcons::ChevronLeft() { return Chevron("keyboard/chevron_left", true); }

Engine::Sprite* KeyboardIcons::ChevronRight() { return Chevron("keyboard/chevron_right", false); }

}  // namespace Crosswords::Scenes
