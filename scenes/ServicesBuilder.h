#pragma once
// The services' scene objects under the managers: the product links (both
// games), the other apps with the refresh of their panels on every show of
// the menu and the difficulty selection (a game with other apps), analytics
// with the buttons it counts, the review counter and the social SDK; and the
// what's-new popup in a game that has one. The shipped other-apps and
// region-links files are the assets "otherapps/other_apps" and
// "otherapps/region_links"; their download addresses come from the build target.

#include <vector>

#include "frame/BuildTarget.h"
#include "frame/GameProfile.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts::Managers {
class CrosswordsManager;
}  // namespace Assets::Scripts::Managers

namespace Assets::Scripts::Views {
class DifficultySelectionView;
class MenuView;
class NewVersionPopupView;
}  // namespace Assets::Scripts::Views

namespace Crosswords {
class AnalyticsManager;
class OtherAppPanel;
class OtherAppsManager;
class ProductLinksManager;
}  // namespace Crosswords

namespace Crosswords::Scenes {

class ServicesBuilder {
public:
    ServicesBuilder() = delete;

    struct Screens {
        Assets::Scripts::Views::MenuView* Menu = nullptr;
        std::vector<OtherAppPanel*> MenuPanels;
        Assets::Scripts::Views::DifficultySelectionView* DifficultySelection = nullptr;
        OtherAppPanel* DifficultySelectionPanel = nullptr;
        // Where the counted buttons are found by name, and where the popup goes.
        std::vector<Engine::GameObject*> ButtonRoots;
        Engine::GameObject* Popups = nullptr;
    };

    struct Result {
        ProductLinksManager* ProductLinks = nullptr;
        OtherAppsManager* OtherApps = nullptr;
        AnalyticsManager* Analytics = nullptr;
        Assets::Scripts::Views::NewVersionPopupView* WhatsNew = nullptr;
    };

    static Result Build(Engine::GameObject* managers, const Assets::Scripts::Build::GameProfile& profile,
                        const Assets::Scripts::Build::BuildTarget& target,
                        Assets::Scripts::Managers::CrosswordsManager* crosswords, const Screens& screens);
};

}  // namespace Crosswords::Scenes
