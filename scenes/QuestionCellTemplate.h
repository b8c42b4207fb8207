#pragma once
// Builds the clue-cell view template of one clue style: a cell of
// CellSize x CellSize canvas units with its background, the six text layouts
// (one clue, or two clues split at one of the five line positions; each text
// auto-sizes between the style's sizes) and the eight arrow heads under one
// arrows container. With a selection look it also carries the marks of the
// selected clue.

#include <string>

#include "look/GridStyleRecord.h"
#include "look/QuestionCellLook.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts::Views {
class QuestionCellElement;
}  // namespace Assets::Scripts::Views

namespace Crosswords::Scenes {

class QuestionCellTemplate {
public:
    QuestionCellTemplate() = delete;

    static constexpr float CellSize = 150.0f;

    // The template, a child of `parent`, anchored at the parent's top-left
    // corner, centred on its pivot. The arrow heads start in the style's arrow colour.
    static Assets::Scripts::Views::QuestionCellElement* Build(const GridStyleRecord& style,
                                                             const QuestionCellLook& look,
                                                             Engine::GameObject* parent, std::string name);
};

}  // namespace Crosswords::Scenes
