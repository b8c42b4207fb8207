#pragma once
// All puzzles of one language group, of all three difficulties, and the
// postfix appended to every crossword id built from them. Once shipped, a
// pool's postfix never changes: it is part of every stored crossword id.

#include <string>
#include <string_view>
#include <vector>

#include "model/CrosswordData.h"

namespace Assets::Scripts {

class CrosswordsPool {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.CrosswordsPool";

    std::vector<CrosswordModel::CrosswordData> Crosswords;
    std::string IdPostfix;
};

}  // namespace Assets::Scripts
