#pragma once
// One clue of a puzzle record, as authored in the puzzle pool.

#include <cstdint>
#include <string>

#include "model/QuestionDirection.h"

namespace Assets::Scripts::CrosswordModel {

class QuestionData {
public:
    std::int32_t X = 0;  // column of the clue cell, 1-based
    std::int32_t Y = 0;  // row of the clue cell, 1-based
    std::string Question;  // "+" marks a line break
    std::string Answer;    // one character per letter cell
    QuestionDirection Direction = QuestionDirection::Right;
};

}  // namespace Assets::Scripts::CrosswordModel
