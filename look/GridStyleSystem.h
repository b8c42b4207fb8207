#pragma once
// Picks the grid style in force for the running game and look and stores it in
// the shared GridStyleData. A game with a dark mode has a light and a dark style and
// follows DarkModeData.IsUIDarkModeOn; any other game has one style.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/TargetGame.h"
#include "look/DarkModeData.h"
#include "look/GridStyle.h"
#include "look/GridStyleData.h"

namespace Crosswords {

class GridStyleSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.GridStyleSystem";

    // Gives every grid style asset; asked on each refresh.
    using StyleSource = std::function<std::vector<const GridStyle*>()>;

    // `loadAll` gives the styles: the game's grid style assets, or a test's.
    explicit GridStyleSystem(StyleSource loadAll);
    ~GridStyleSystem();
    GridStyleSystem(const GridStyleSystem&) = delete;
    GridStyleSystem& operator=(const GridStyleSystem&) = delete;

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&GridStyleSystem::Data);
        m.Property(&GridStyleSystem::DarkModeData);
    }

    GridStyleData* Data = nullptr;
    // Only IsUIDarkModeOn is read.
    Crosswords::DarkModeData* DarkModeData = nullptr;

    // The same as RefreshCurrentStyle.
    void Initialize();
    // Loads the styles and stores the one in force for the running game in
    // Data.Current. Throws std::runtime_error when none or several match.
    void RefreshCurrentStyle();

    // The one style of `styles` for `game`, and for a game with a dark mode also for the
    // look. Throws std::runtime_error "Can't find GridStyle for Game: {game} and
    // IsDarkMode: {True|False}" when none matches, and an error naming the
    // matching styles when several do.
    static const GridStyle& Pick(const std::vector<const GridStyle*>& styles, Assets::Scripts::Build::TargetGame game,
                                 bool isUIDarkModeOn);

private:
    StyleSource _loadAll;
};

}  // namespace Crosswords
