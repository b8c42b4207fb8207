#pragma once
// What one game's icon looks like: a rounded tile in the game's colour holding
// a small arrow-word grid (a clue cell with its arrow, a selected word).

#include <cstdint>
#include <string>
#include <vector>

namespace Tools::Icons {

struct Rgb {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
};

struct IconDesign {
    std::string AppId;   // the file name of the icon in the hicolor theme
    Rgb Tile;            // the tile, darker towards the bottom
    Rgb TileTop;         // the tile's colour at the top
    Rgb Selection;       // the cells of the selected word

    // The two games' icons.
    static std::vector<IconDesign> Games();
};

}  // namespace Tools::Icons
