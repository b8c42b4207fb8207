#pragma once
// The authored data of one grid style asset: the game and look it belongs to,
// its line and background colours, and how the templates of its three font
// styles and three clue styles look. Read from JSON:
//
//     { "Game": "ZorvikCrosswords", "IsDarkMode": false,
//       "GridLinesColor": "Black", "ArrowLinesColor": "Black",
//       "DefaultColor": "#FFFFFF", "SelectedColor": "#8CC0FF", "HighlightedColor": "#DCEBFF",
//       "LetterCells": [ { "Font": "Handwriting", "FontSize": 96, "LetterColor": "#2B3A55" }, ... 3 ],
//       "QuestionCells": [ { "BackgroundColor": "#F2F3F5", "TextColor": "#3A3F4B", "Font": "SemiBold",
//                            "MinFontSize": 12, "MaxFontSize": 30,
//                            "Selection": { "HighlightColor": "#3B7BD8", "DefaultTextColor": "#FFFFFF",
//                                           "InvertedTextColor": "#3A3F4B" } }, ... 3 ] }
//
// Colours are "#RRGGBB" or "#RRGGBBAA"; fonts are FontFace names; "Selection"
// is optional. Every other member is required.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/TargetGame.h"
#include "look/LetterCellLook.h"
#include "look/LinesColor.h"
#include "look/QuestionCellLook.h"
#include "platform/core/Color.h"

namespace Crosswords {

class GridStyleRecord {
public:
    // Font styles and clue styles offered to the player (options 1 to StyleCount).
    static constexpr int StyleCount = 3;

    std::string Name;
    Assets::Scripts::Build::TargetGame Game = Assets::Scripts::Build::TargetGame::LumethCrosswords;
    bool IsDarkMode = false;
    LinesColor GridLinesColor = LinesColor::Black;
    LinesColor ArrowLinesColor = LinesColor::Black;
    Engine::Color DefaultColor = Engine::Color::White();
    Engine::Color SelectedColor = Engine::Color::White();
    Engine::Color HighlightedColor = Engine::Color::White();
    std::vector<LetterCellLook> LetterCells;      // one per font style
    std::vector<QuestionCellLook> QuestionCells;  // one per clue style

    // Reads and checks a record. Throws std::runtime_error naming the asset and
    // the member at fault for a missing member, a value of the wrong type or
    // form, or a list that does not hold StyleCount entries.
    static GridStyleRecord FromJson(const nlohmann::json& json, const std::string& name);
};

}  // namespace Crosswords
