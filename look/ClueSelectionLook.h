#pragma once
// How a clue-cell template marks the part whose word is selected.

#include "platform/core/Color.h"

namespace Crosswords {

struct ClueSelectionLook {
    // Background of the marked part.
    Engine::Color HighlightColor = Engine::Color::White();
    // Text colour of the marked part.
    Engine::Color DefaultTextColor = Engine::Color::White();
    // Text colour of a part that is not marked.
    Engine::Color InvertedTextColor = Engine::Color::Black();
};

}  // namespace Crosswords
