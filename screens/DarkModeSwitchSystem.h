#pragma once
// Applies the look: dark when the device is dark and the player has not
// switched dark mode off. Recolours and swaps the marked screen elements,
// picks the grid style again and rebuilds an open crossword in the new style
// (its letters and states come back from the store).

#include <memory>
#include <string_view>

namespace Assets::Scripts {
class CrosswordSelection;
class GameState;
}  // namespace Assets::Scripts

namespace Crosswords {

class CrosswordData;
class DarkModeData;
class GameplaySystem;
class GridStyleSystem;

class DarkModeSwitchSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.DarkModeSwitchSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&DarkModeSwitchSystem::Data);
        m.Property(&DarkModeSwitchSystem::GameState);
        m.Property(&DarkModeSwitchSystem::GridStyleSystem);
        m.Property(&DarkModeSwitchSystem::GameplaySystem);
        m.Property(&DarkModeSwitchSystem::Selection);
        m.Property(&DarkModeSwitchSystem::CrosswordData);
    }

    DarkModeData* Data = nullptr;
    ::Assets::Scripts::GameState* GameState = nullptr;
    Crosswords::GridStyleSystem* GridStyleSystem = nullptr;
    Crosswords::GameplaySystem* GameplaySystem = nullptr;
    // Read to put the selection back on the rebuilt crossword.
    ::Assets::Scripts::CrosswordSelection* Selection = nullptr;
    Crosswords::CrosswordData* CrosswordData = nullptr;

    void Initialize();
    void Refresh();

private:
    void RebuildCrossword();

    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Crosswords
