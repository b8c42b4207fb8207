#pragma once
// A position of the crossword grid: a clue cell or a letter cell.

#include <cstdint>

namespace Assets::Scripts::CrosswordModel {

class CellBase {
public:
    CellBase(int x, int y) : X(x), Y(y) {}
    virtual ~CellBase() = 0;

    CellBase(const CellBase&) = delete;
    CellBase& operator=(const CellBase&) = delete;

    std::int32_t X;  // column, 1-based
    std::int32_t Y;  // row, 1-based, growing downward
};

inline CellBase::~CellBase() = default;

}  // namespace Assets::Scripts::CrosswordModel
