#pragma once
// The shared holder of the crossword being played. The gameplay system puts
// the crossword in when it opens one and takes it out when it closes it; the
// field and the word jumps read it. The holder keeps the crossword alive while
// it is open.

#include <memory>
#include <string_view>
#include <utility>

#include "model/Crossword.h"

namespace Crosswords {

class CrosswordData {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.CrosswordData";

    // The open crossword, or null when none is open.
    Assets::Scripts::CrosswordModel::Crossword* Crossword() const { return _crossword.get(); }
    // Makes `crossword` the open one; an empty pointer closes it.
    void SetCrossword(std::shared_ptr<Assets::Scripts::CrosswordModel::Crossword> crossword) {
        _crossword = std::move(crossword);
    }

private:
    std::shared_ptr<Assets::Scripts::CrosswordModel::Crossword> _crossword;
};

}  // namespace Crosswords
