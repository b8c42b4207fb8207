#pragma once
// One puzzle record of a pool: its number within its difficulty, its grid size
// and its clues in authoring order. Read only once loaded.

#include <cstdint>
#include <vector>

#include "model/Difficulty.h"
#include "model/QuestionData.h"

namespace Assets::Scripts::CrosswordModel {

class CrosswordData {
public:
    std::int32_t Number = 0;  // counted from 1 within the difficulty
    Assets::Scripts::Difficulty Difficulty = Assets::Scripts::Difficulty::Easy;
    std::int32_t Width = 0;   // columns
    std::int32_t Height = 0;  // rows
    std::vector<QuestionData> Questions;
};

}  // namespace Assets::Scripts::CrosswordModel
