#pragma once
// How the letter-cell template of one font style draws its letter.

#include "platform/core/Color.h"
#include "platform/ui/FontFace.h"

namespace Crosswords {

struct LetterCellLook {
    Engine::FontFace Font = Engine::FontFace::Regular;
    int FontSize = 90;
    // Letter colour of empty and answered cells.
    Engine::Color LetterColor = Engine::Color::Black();
};

}  // namespace Crosswords
