#pragma once
// The shared holder of the grid style in force.

#include <string_view>

namespace Crosswords {

class GridStyle;

class GridStyleData {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.GridStyleData";

    // The style in force; null until the grid style system has picked one. Not owned.
    const GridStyle* Current = nullptr;
};

}  // namespace Crosswords
