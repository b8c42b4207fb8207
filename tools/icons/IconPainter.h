#pragma once
// Paints an IconDesign at a pixel size: every shape is measured in fractions of
// the icon's side and each pixel averages 8 x 8 samples, so edges stay smooth
// from 16 to 512 pixels.

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/icons/IconDesign.h"

namespace Tools::Icons {

class IconPainter {
public:
    explicit IconPainter(IconDesign design) : _design(std::move(design)) {}

    // size x size pixels, RGBA, rows from the top, not premultiplied.
    std::vector<std::uint8_t> Paint(int size) const;

private:
    struct Sample {
        float R = 0, G = 0, B = 0, A = 0;
    };
    Sample At(float x, float y) const;

    IconDesign _design;
};

}  // namespace Tools::Icons
