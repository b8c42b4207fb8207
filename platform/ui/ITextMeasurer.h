#pragma once
// Measures single lines of UTF-8 text. Sizes and results are in the same unit
// (canvas units when called by the text layout): a font of size s is laid out
// as if rendered at s pixels.

#include <string_view>

#include "platform/ui/FontFace.h"

namespace Engine {

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual float LineWidth(FontFace face, int size, std::string_view text) = 0;
    // Distance between two baselines at line spacing 1.
    virtual float LineHeight(FontFace face, int size) = 0;
};

}  // namespace Engine
