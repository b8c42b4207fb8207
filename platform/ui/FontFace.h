#pragma once
// The font faces text components can use. The back end maps each face to a font
// file (Inter Light and SemiBold for the clean styles, Comic Neue for the pencil
// style, DejaVu Sans as the fallback for everything else).

#include <string_view>

namespace Engine {

enum class FontFace {
    Regular = 0,        // DejaVu Sans
    Light = 1,          // Inter Light
    SemiBold = 2,       // Inter SemiBold
    Handwriting = 3,    // Comic Neue Regular
    HandwritingBold = 4 // Comic Neue Bold
};

constexpr std::string_view FontFaceName(FontFace face) {
    switch (face) {
        case FontFace::Regular: return "Regular";
        case FontFace::Light: return "Light";
        case FontFace::SemiBold: return "SemiBold";
        case FontFace::Handwriting: return "Handwriting";
        case FontFace::HandwritingBold: return "HandwritingBold";
    }
    return "Regular";
}

}  // namespace Engine
