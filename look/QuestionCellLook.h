#pragma once
// How the clue-cell template of one clue style looks.

#include <optional>

#include "look/ClueSelectionLook.h"
#include "platform/core/Color.h"
#include "platform/ui/FontFace.h"

namespace Crosswords {

struct QuestionCellLook {
    Engine::Color BackgroundColor = Engine::Color::White();
    Engine::Color TextColor = Engine::Color::Black();
    Engine::FontFace Font = Engine::FontFace::Regular;
    // The clue texts auto-size between these sizes (canvas units; a cell is 150).
    int MinFontSize = 12;
    int MaxFontSize = 30;
    // Present when the template marks the clue of the selected word.
    std::optional<ClueSelectionLook> Selection;
};

}  // namespace Crosswords
