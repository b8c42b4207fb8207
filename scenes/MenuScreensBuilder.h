#pragma once
// Builds the screens before the game: the main menu (the start view), the
// difficulty selection with one panel per difficulty in the game's own
// variant, and the history screen. Each is a view under the views container,
// drawn over the gameplay canvas with an opaque background. Every text is a
// term of the localization tables.

#include <vector>

#include "frame/GameProfile.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts::Managers {
class CrosswordsManager;
}  // namespace Assets::Scripts::Managers

namespace Assets::Scripts::Views {
class DifficultySelectionView;
class HistoryView;
class MenuView;
class ViewBase;
}  // namespace Assets::Scripts::Views

namespace Crosswords {
class OtherAppPanel;
}  // namespace Crosswords

namespace Crosswords::Scenes {

class MenuScreensBuilder {
public:
    MenuScreensBuilder() = delete;

    struct Result {
        Assets::Scripts::Views::MenuView* Menu = nullptr;
        Assets::Scripts::Views::DifficultySelectionView* DifficultySelection = nullptr;
        Assets::Scripts::Views::HistoryView* History = nullptr;
        // In a game with other apps: the menu's two panels (in the place of the
        // grid motif) and the one under the difficulty panels.
        std::vector<OtherAppPanel*> MenuOtherApps;
        OtherAppPanel* DifficultySelectionOtherApp = nullptr;
    };

    // "MenuView", "DifficultySelectionView" and "HistoryView" under `container`,
    // in that order; the difficulty selection leads to `gameplay`.
    static Result Build(Engine::GameObject* container, const Assets::Scripts::Build::GameProfile& profile,
                        Assets::Scripts::Managers::CrosswordsManager* crosswords,
                        Assets::Scripts::Views::ViewBase* gameplay);
};

}  // namespace Crosswords::Scenes
