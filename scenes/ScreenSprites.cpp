/*
 * Draws the interface's sprites in code as white pixels whose alpha carries the shape, so the
 * graphic that shows one supplies the colour. Each request first looks its name up with
 * Sprite::Find and draws only when nothing is found. Most shapes are a test of whether a point is
 * inside, which Rasterize turns into smooth-edged alpha; Shadow computes its fading alpha
 * directly. The rounded rectangle and the shadow also set borders, so they can stretch without
 * distorting their corners.
 */
#include "scenes/ScreenSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

namespace Crosswords::Scenes {
namespace {

constexpr int Samples = 4;  // per axis and pixel

// Coverage of each pixel by `inside`, sampled on a grid; y grows downward.
std::vector<std::uint8_t> Rasterize(int width, int height, const std::function<bool(float, float)>& inside) {
    // All four channels start at 255 and only the fourth, alpha, is overwritten below, which keeps
    // the colour white even where the pixel is transparent.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples,
                               static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples))
                        ++hits;
            // Sixteen samples give 17 alpha levels: 8 hits make 8 * 255 / 16 = 127 and 16 hits
            // make 255.
            pixels[static_cast<std::size_t>((y * width + x) * 4 + 3)] =
                static_cast<std::uint8_t>(hits * 255 / (Samples * Samples));
        }
    return pixels;
}

float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float length2 = dx * dx + dy * dy;
    // Projects the point on the line, with t = 0 at a and 1 at b. A segment of zero length keeps t
    // = 0, so the result is the distance to a.
    float t = length2 > 0.0f ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0.0f;
    // The clamp makes the ends round. For a segment from (0, 0) to (10, 0) and the point (13, 4),
    // t = 1.3 becomes 1 and the distance is 5.
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// A stroke along the points (fractions of `size`), `width` pixels wide, round ends.
Engine::Sprite* Stroke(const std::string& name, int size, std::vector<std::pair<float, float>> points, float width) {
    // The name alone is the key: size, points and width are not part of it, so a different shape
    // needs a different name.
    if (Engine::Sprite* made = Engine::Sprite::Find(name)) return made;
    const float s = static_cast<float>(size);
    auto pixels = Rasterize(size, size, [&](float x, float y) {
        // Writing i + 1 < size keeps an empty list from wrapping around; fewer than two points
        // draw nothing. Neighbouring segments overlap at their shared point, which rounds the
        // joint.
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            if (DistanceToSegment(x, y, points[i].first * s, points[i].second * s, points[i + 1].first * s,
                                  points[i + 1].second * s) <= width * 0.5f)
                return true;
        return false;
    });
    return Engine::Sprite::Create(name, size, size, std::move(pixels));
}

}  // namespace

Engine::Sprite* ScreenSprites::RoundedRect(int radius) {
    // At least 1, applied before the name is made, so zero and negative radii share the sprite of
    // radius 1.
    radius = std::max(radius, 1);
    const std::string name = "screens/rounded-" + std::to_string(radius);
    if (Engine::Sprite* made = Engine::Sprite::Find(name)) return made;
    // Two pixels remain between the corners as the part that stretches: radius 20 gives 42 pixels,
    // 20 + 2 + 20.
    const int size = 2 * radius + 2;
    const float r = static_cast<float>(radius);
    const float edge = static_cast<float>(size);
    auto pixels = Rasterize(size, size, [r, edge](float x, float y) {
        // Finds the nearest point of the inner square, so one distance test serves corners and
        // sides. With radius 20, (1, 1) is measured from (20, 20) and falls outside, while (1, 21)
        // is 19 from (20, 21) and falls inside.
        const float cx = std::clamp(x, r, edge - r), cy = std::clamp(y, r, edge - r);
        const float dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= r * r;
    });
    Engine::Sprite* sprite = Engine::Sprite::Create(name, size, size, std::move(pixels));
    const float border = static_cast<float>(radius);
    sprite->Border = {border, border, border, border};
    return sprite;
}

Engine::Sprite* ScreenSprites::Shadow(int radius) {
    radius = std::max(radius, 1);
    const std::string name = "screens/shadow-" + std::to_string(radius);
    if (Engine::Sprite* made = Engine::Sprite::Find(name)) return made;
    // Has to stay equal to Blur in ScreenKit::ShadowFor, which enlarges the shadow's rectangle by
    // this much on each side.
    const int blur = 24;
    const int size = 2 * (radius + blur) + 2;
    const float r = static_cast<float>(radius), b = static_cast<float>(blur), edge = static_cast<float>(size);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4), 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float cx = std::clamp(px, r + b, edge - r - b), cy = std::clamp(py, r + b, edge - r - b);
            // Distance from the edge of the rounded card: negative within it, 0 on the edge and
            // positive in the blur.
            const float distance = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r;
            const float t = std::clamp(1.0f - distance / b, 0.0f, 1.0f);
            // Squaring makes the fade drop quickly near the card and end softly: 12 pixels out, t
            // = 0.5 gives an alpha of 63.
            pixels[static_cast<std::size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(t * t * 255.0f);
        }
    Engine::Sprite* sprite = Engine::Sprite::Create(name, size, size, std::move(pixels));
    const float border = static_cast<float>(radius + blur);
    sprite->Border = {border, border, border, border};
    return sprite;
}

Engine::Sprite* ScreenSprites::Disc() {
    if (Engine::Sprite* made = Engine::Sprite::Find("screens/disc")) return made;
    constexpr int Size = 128;
    auto pixels = Rasterize(Size, Size, [](float x, float y) {
        const float dx = x - Size * 0.5f, dy = y - Size * 0.5f;
        // The squared radius, 64 * 64 = 4096, so the disc touches all four sides of the picture.
        return dx * dx + dy * dy <= Size * Size * 0.25f;
    });
    return Engine::Sprite::Create("screens/disc", Size, Size, std::move(pixels));
}

Engine::Sprite* ScreenSprites::ChevronLeft() {
    return Stroke("screens/chevron-left", 96, {{0.62f, 0.2f}, {0.34f, 0.5f}, {0.62f, 0.8f}}, 11.0f);
}

Engine::Sprite* ScreenSprites::Star(bool filled) {
    const char* name = filled ? "screens/star" : "screens/star-outline";
    if (Engine::Sprite* made = Engine::Sprite::Find(name)) return made;
    constexpr int Size = 128;
    // A five-pointed star: inside when the point lies within the polygon of its
    // ten corners; the outline is the star less a smaller one.
    auto corners = [](float scale) {
        std::vector<std::pair<float, float>> points;
        for (int i = 0; i < 10; ++i) {
            // Starts at -90 degrees, which points up because y grows downward, and steps by 36
            // degrees; even corners are tips and odd ones notches.
            const float angle = -1.5707963f + static_cast<float>(i) * 0.62831853f;
            const float radius = (i % 2 == 0 ? 0.48f : 0.2f) * Size * scale;
            // The centre sits slightly low because the lower tips reach less far than the top one:
            // about 6 pixels stay free above and 10 below.
            points.emplace_back(Size * 0.5f + radius * std::cos(angle), Size * 0.53f + radius * std::sin(angle));
        }
        return points;
    };
    auto within = [](const std::vector<std::pair<float, float>>& polygon, float x, float y) {
        bool in = false;
        // j trails i and starts at the last corner, which closes the polygon.
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const auto [xi, yi] = polygon[i];
            const auto [xj, yj] = polygon[j];
            // Flips for each edge that a ray to the right crosses; an odd count means inside.
            // Horizontal edges fail the first test, so the division never meets a zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
    const auto outer = corners(1.0f), inner = corners(0.72f);
    auto inside = [&](float x, float y) { return within(outer, x, y) && (filled || !within(inner, x, y)); };
    return Engine::Sprite::Create(name, Size, Size, Rasterize(Size, Size, inside));
}

Engine::Sprite* ScreenSprites::Speaker(bool on) {
    const char* name = on ? "screens/speaker-on" : "screens/speaker-off";
    if (Engine::Sprite* made = Engine::Sprite::Find(name)) return made;
    constexpr int Size = 128;
    auto inside = [on](float x, float y) {
        const float u = x / Size, v = y / Size;
        // The box and the cone of the speaker.
        if (u >= 0.14f && u <= 0.3f && v >= 0.38f && v <= 0.62f) return true;
        // The cone's half height grows from 0.12, the same as the box's, to 0.384 at its right
        // end, so the two parts join without a step.
        if (u >= 0.3f && u <= 0.52f && std::fabs(v - 0.5f) <= 0.12f + (u - 0.3f) * 1.2f) return true;
        const float du = u - 0.5f, dv = v - 0.5f, r = std::sqrt(du * du + dv * dv);
        // The waves are rings around the picture's centre, 0.07 thick, cut to a wedge of about 48
        // degrees above and below the horizontal on the right side.
        if (on) {
            // Two sound waves.
            for (float wave : {0.2f, 0.33f})
                if (std::fabs(r - wave) <= 0.035f && du > 0.05f && std::fabs(dv) < du * 1.1f) return true;
            return false;
        }
        // A cross for silence.
        const float cu = u - 0.74f, cv = v - 0.5f;
        // Two diagonal bands cut to a square from 0.61 to 0.87 across, clear of the cone that ends
        // at 0.52.
        return std::fabs(cu) <= 0.13f && std::fabs(cv) <= 0.13f &&
               (std::fabs(cu - cv) <= 0.04f || std::fabs(cu + cv) <= 0.04f);
    };
    return Engine::Sprite::Create(name, Size, Size, Rasterize(Size, Size, inside));
}

Engine::Sprite* ScreenSprites::Check() {
    // The middle point has the largest y and is therefore the lowest, at about (54, 91) in pixels;
    // the stroke reaches 7.5 pixels to either side of the line.
    return Stroke("screens/check", 128, {{0.24f, 0.53f}, {0.42f, 0.71f}, {0.77f, 0.32f}}, 15.0f);
}

}  // namespace Crosswords::Scenes
