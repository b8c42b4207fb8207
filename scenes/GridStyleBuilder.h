#pragma once
// Turns one grid style record into the grid style asset: its colours and its
// three letter-cell and three clue-cell templates, built under a parent that
// the caller keeps (and keeps inactive, so the templates never run).

#include <memory>

#include "look/GridStyle.h"
#include "look/GridStyleRecord.h"
#include "platform/core/GameObject.h"

namespace Crosswords::Scenes {

class GridStyleBuilder {
public:
    GridStyleBuilder() = delete;

    // The templates go into a new child of `templatesParent` named after the style.
    static std::unique_ptr<GridStyle> Build(const GridStyleRecord& record, Engine::GameObject* templatesParent);
};

}  // namespace Crosswords::Scenes
