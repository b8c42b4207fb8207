#pragma once
// Checks one puzzle record before a crossword is ever built from it: the grid
// size, the clue positions and answers inside the grid, every cell covered,
// (1,1) a clue cell, at most two clues per cell with line counts the
// two-clue layout can show, crossing answers agreeing, answers of two or more
// capital letters A-Z, known enumeration values. Engine-free: the puzzle
// generator links it too.

#include <string>
#include <vector>

#include "model/CrosswordData.h"

namespace Assets::Scripts::CrosswordModel {

class CrosswordDataValidator {
public:
    // Largest accepted width and height.
    static constexpr int MaxSide = 64;

    // Every fault of the record, in a fixed order; empty when it is sound.
    // Clues are named by their index in the record, "Questions[2]".
    static std::vector<std::string> Validate(const CrosswordData& record);

    // The faults joined with "; ", or empty when it is sound.
    static std::string Describe(const std::vector<std::string>& faults);
};

}  // namespace Assets::Scripts::CrosswordModel
