#pragma once
// What a letter cell knows of the view the playing field attaches to it: that
// it can be asked to show the cell's current letter and state again.

namespace Assets::Scripts::CrosswordModel {

class ILetterCellView {
public:
    virtual ~ILetterCellView() = default;
    virtual void UpdateLetterState() = 0;
};

}  // namespace Assets::Scripts::CrosswordModel
