/*
 * Copies a record's name, flags and colours into a new style and builds one template for each cell
 * entry. Templates are added in the order of the record, so an index means the same cell in both
 * lists. The caller receives the style, while the template objects stay in the tree below the
 * given parent.
 */
#include "scenes/GridStyleBuilder.h"

#include <string>

#include "scenes/LetterCellTemplate.h"
#include "scenes/QuestionCellTemplate.h"

namespace Crosswords::Scenes {

std::unique_ptr<GridStyle> GridStyleBuilder::Build(const GridStyleRecord& record,
                                                   Engine::GameObject* templatesParent) {
    auto style = std::make_unique<GridStyle>();
    style->Name = record.Name;
    style->Game = record.Game;
    style->IsDarkMode = record.IsDarkMode;
    style->GridLinesColor = record.GridLinesColor;
    style->ArrowLinesColor = record.ArrowLinesColor;
    style->DefaultColor = record.DefaultColor;
    style->SelectedColor = record.SelectedColor;
    style->HighlightedColor = record.HighlightedColor;

    // One holder per style keeps equal template names apart: entry 0 becomes LetterCell1 in each
    // of them.
    Engine::GameObject* holder = Engine::GameObject::CreateUI(record.Name, templatesParent);
    for (std::size_t i = 0; i < record.LetterCells.size(); ++i)
        style->LetterCellTemplates.push_back(LetterCellTemplate::Build(record, record.LetterCells[i], holder,
                                                                       "LetterCell" + std::to_string(i + 1)));
    for (std::size_t i = 0; i < record.QuestionCells.size(); ++i)
        style->QuestionCellTemplates.push_back(QuestionCellTemplate::Build(record, record.QuestionCells[i], holder,
                                                                           "QuestionCell" + std::to_string(i + 1)));
    return style;
}

}  // namespace Crosswords::Scenes
