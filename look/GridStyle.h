#pragma once
// One look of the playing field for one game: the cell view templates (one per
// font style and one per clue style option), the line colours and the three
// background colours of letter cells. Grid styles are assets; their templates
// are scene objects kept by whoever loaded the styles.

#include <string>
#include <string_view>
#include <vector>

#include "frame/TargetGame.h"
#include "look/LinesColor.h"
#include "platform/core/Color.h"

namespace Assets::Scripts::Views {
class LetterCellElement;
class QuestionCellElement;
}  // namespace Assets::Scripts::Views

namespace Crosswords {

class GridStyle {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.GridStyle";

    // The asset's name, for messages.
    std::string Name;
    Assets::Scripts::Build::TargetGame Game = Assets::Scripts::Build::TargetGame::LumethCrosswords;
    bool IsDarkMode = false;
    // Indexed by the font style option - 1 (options 1 to 3); not owned.
    std::vector<Assets::Scripts::Views::LetterCellElement*> LetterCellTemplates;
    // Indexed by the clue style option - 1 (options 1 to 3); not owned.
    std::vector<Assets::Scripts::Views::QuestionCellElement*> QuestionCellTemplates;
    LinesColor GridLinesColor = LinesColor::Black;
    // Also the colour of the arrow heads in clue cells.
    LinesColor ArrowLinesColor = LinesColor::Black;
    // Background of a letter cell that is neither selected nor highlighted.
    Engine::Color DefaultColor = Engine::Color::White();
    // Background of the selected letter cell.
    Engine::Color SelectedColor = Engine::Color::White();
    // Background of the other cells of the selected word.
    Engine::Color HighlightedColor = Engine::Color::White();
};

}  // namespace Crosswords
