#pragma once
// Builds the letter-cell view template of one font style: a cell of
// CellSize x CellSize canvas units with its base colour, its background and
// its letter.

#include <string>

#include "look/GridStyleRecord.h"
#include "look/LetterCellLook.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts::Views {
class LetterCellElement;
}  // namespace Assets::Scripts::Views

namespace Crosswords::Scenes {

class LetterCellTemplate {
public:
    LetterCellTemplate() = delete;

    static constexpr float CellSize = 150.0f;

    // The template, a child of `parent`, anchored at the parent's top-left
    // corner (where the field lays out its cells), centred on its pivot.
    static Assets::Scripts::Views::LetterCellElement* Build(const GridStyleRecord& style, const LetterCellLook& look,
                                                           Engine::GameObject* parent, std::string name);
};

}  // namespace Crosswords::Scenes
