/*
 * Computes an icon by point sampling: Paint lays a grid of sample points over each pixel, At names
 * the colour at one point, and the samples are averaged into bytes. Coordinates run from 0 to 1
 * with y downwards, so the shapes do not depend on the pixel size. At tests the shapes from front
 * to back and returns at the first hit, which makes the order of its tests the drawing order.
 */
#include "tools/icons/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace Tools::Icons {
namespace {

constexpr int SamplesPerSide = 8;
constexpr float Margin = 0.0625f;      // free border around the tile, as the hicolor icons have
constexpr float TileRadius = 0.19f;
constexpr float GridInset = 0.2f;      // from the icon's edge to the grid
constexpr int GridCells = 3;
constexpr float CellGap = 0.035f;
constexpr float CellRadius = 0.025f;

// Clamps the point into the rectangle shrunk by the radius and measures the distance to that
// nearest point, so only the corners are cut. Both sides must be at least twice the radius, or
// std::clamp would get a lower bound above its upper one.
bool InRoundedRect(float x, float y, float left, float top, float right, float bottom, float radius) {
    if (x < left || x > right || y < top || y > bottom) return false;
    const float cx = std::clamp(x, left + radius, right - radius);
    const float cy = std::clamp(y, top + radius, bottom - radius);
    const float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

// Inside the triangle a, b, c (either winding).
bool InTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    // The cross product's sign tells on which side of the edge the point lies. Mixed signs mean
    // outside; a zero, on an edge, counts as inside.
    auto side = [&](float px, float py, float qx, float qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
    const float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

float Channel(std::uint8_t value) { return static_cast<float>(value) / 255.0f; }

}  // namespace

IconPainter::Sample IconPainter::At(float x, float y) const {
    // Alpha 0 outside the tile, which Paint leaves out of the colour average.
    if (!InRoundedRect(x, y, Margin, Margin, 1 - Margin, 1 - Margin, TileRadius)) return {};
    // The tile: a vertical blend from the top colour to the tile colour.
    const float t = std::clamp((y - Margin) / (1 - 2 * Margin), 0.0f, 1.0f);
    const Rgb& top = _design.TileTop;
    const Rgb& bottom = _design.Tile;
    Sample colour{Channel(top.R) + (Channel(bottom.R) - Channel(top.R)) * t,
                  Channel(top.G) + (Channel(bottom.G) - Channel(top.G)) * t,
                  Channel(top.B) + (Channel(bottom.B) - Channel(top.B)) * t, 1};

    // Three cells and two gaps fill what the insets leave: (1 - 0.4 - 0.07) / 3 = 0.1767.
    const float cell = (1 - 2 * GridInset - (GridCells - 1) * CellGap) / GridCells;
    // The clue's arrow: from the clue cell's edge across the gap into its word.
    const float arrowLeft = GridInset + cell;
    const float arrowMiddle = GridInset + cell + CellGap + cell / 2;
    const float arrowHalf = cell * 0.22f;
    // Tested before the cells because the tip, at about x = 0.462, reaches over the selected cell
    // that begins at 0.412.
    if (InTriangle(x, y, arrowLeft, arrowMiddle - arrowHalf, arrowLeft, arrowMiddle + arrowHalf,
                   arrowLeft + CellGap + arrowHalf * 1.3f, arrowMiddle))
        return {0.12f, 0.14f, 0.18f, 1};
    for (int row = 0; row < GridCells; ++row) {
        for (int column = 0; column < GridCells; ++column) {
            const float left = GridInset + column * (cell + CellGap);
            const float upper = GridInset + row * (cell + CellGap);
            if (!InRoundedRect(x, y, left, upper, left + cell, upper + cell, CellRadius)) continue;
            // The clue cell at the middle row's start, the selected word to its right.
            if (row == 1 && column == 0) return {0.99f, 0.88f, 0.54f, 1};
            if (row == 1) {
                const Rgb& s = _design.Selection;
                return {Channel(s.R), Channel(s.G), Channel(s.B), 1};
            }
            return {1, 1, 1, 1};
        }
    }
    // Reached in the gaps, at the cut corners of the cells and between grid and tile edge.
    return colour;
}

// The size must be positive, as it sets the buffer's length and divides the step.
std::vector<std::uint8_t> IconPainter::Paint(int size) const {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    const float step = 1.0f / (static_cast<float>(size) * SamplesPerSide);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Sample sum;
            for (int sy = 0; sy < SamplesPerSide; ++sy) {
                for (int sx = 0; sx < SamplesPerSide; ++sx) {
                    // The half puts the sample in the middle of its subcell: at 16 pixels the step
                    // is 1/128 and the first x is 0.5/128.
                    const float x = (static_cast<float>(px * SamplesPerSide + sx) + 0.5f) * step;
                    const float y = (static_cast<float>(py * SamplesPerSide + sy) + 0.5f) * step;
                    const Sample s = At(x, y);
                    // Weighted by alpha so that transparent samples do not darken the edge. With
                    // 32 of 64 samples on the tile, the colour is divided by 32 and stays the
                    // tile's own, while alpha becomes 0.5, stored as 128.
                    sum.R += s.R * s.A;
                    sum.G += s.G * s.A;
                    sum.B += s.B * s.A;
                    sum.A += s.A;
                }
            }
            const float count = SamplesPerSide * SamplesPerSide;
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(size) +
                                       static_cast<std::size_t>(px)) * 4];
            auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            // A pixel with no covered sample keeps the zeros of the new buffer and avoids a
            // division by zero.
            if (sum.A > 0) {
                out[0] = byte(sum.R / sum.A);
                out[1] = byte(sum.G / sum.A);
                out[2] = byte(sum.B / sum.A);
            }
            out[3] = byte(sum.A / count);
        }
    }
    return rgba;
}

}  // namespace Tools::Icons
