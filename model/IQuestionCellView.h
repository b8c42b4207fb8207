#pragma once
// The view the playing field attaches to a clue cell. The model never calls
// it; the field's clue-cell view derives from it so the cell can point at it.

namespace Assets::Scripts::CrosswordModel {

class IQuestionCellView {
public:
    virtual ~IQuestionCellView() = default;
};

}  // namespace Assets::Scripts::CrosswordModel
