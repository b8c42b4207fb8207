#pragma once
// One answer: where its first letter lies, which way it runs, its letters and
// the letter cells that hold them, first letter first.

#include <cstdint>
#include <string>
#include <vector>

#include "model/WordOrientation.h"

namespace Assets::Scripts::CrosswordModel {

class LetterCell;
class Question;

class Word {
public:
    std::int32_t StartX = 0;
    std::int32_t StartY = 0;
    WordOrientation Orientation = WordOrientation::Horizontal;
    std::string Letters;
    std::vector<LetterCell*> Cells;              // not owned; one per letter
    CrosswordModel::Question* Question = nullptr;  // the clue of this answer; not owned
};

}  // namespace Assets::Scripts::CrosswordModel
