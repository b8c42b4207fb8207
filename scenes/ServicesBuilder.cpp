/*
 * Creates the service components as child objects of the managers and hands them the data,
 * addresses and buttons they work with. The profile decides whether the other apps and the
 * what's-new popup exist, and the target gives the addresses and the platform. The screens must be
 * built before Build runs, because buttons are looked up by object name at that moment and
 * listeners are attached to the views passed in. The Result carries plain pointers to what was
 * made; a piece the game does not have stays null.
 */
#include "scenes/ServicesBuilder.h"

#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "scenes/WhatsNewPopupBuilder.h"
#include "screens/DifficultySelectionView.h"
#include "screens/MenuView.h"
#include "screens/NewVersionPopupView.h"
#include "services/AnalyticsManager.h"
#include "services/OtherAppPanel.h"
#include "services/OtherAppsManager.h"
#include "services/ProductLinksManager.h"
#include "services/ReviewManager.h"
#include "services/SocialSdkManager.h"

namespace Crosswords::Scenes {
namespace {

using Assets::Scripts::Build::TargetPlatform;
using Engine::GameObject;

// A failed load is logged and gives an empty string, so Build carries on and the service starts
// with no shipped data.
std::string ShippedFile(std::string_view name) {
    auto text = Engine::Resources::LoadText(name);
    if (!text.Ok()) {
        Engine::Log::Error("ServicesBuilder. " + text.Error());
        return {};
    }
    return text.Value();
}

// Matches the whole name and keeps the order of the roots. Nothing removes duplicates, so a root
// lying beneath another root would have its buttons listed twice.
std::vector<Engine::Button*> ButtonsNamed(const std::vector<GameObject*>& roots, std::string_view name) {
    std::vector<Engine::Button*> found;
    for (GameObject* root : roots)
        for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>(true))
            if (button->GetGameObject()->Name() == name) found.push_back(button);
    return found;
}

// Takes the first match in root order, or null when no root holds such a button.
Engine::Button* ButtonNamed(const std::vector<GameObject*>& roots, std::string_view name) {
    const auto found = ButtonsNamed(roots, name);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

ServicesBuilder::Result ServicesBuilder::Build(GameObject* managers, const Assets::Scripts::Build::GameProfile& profile,
                                               const Assets::Scripts::Build::BuildTarget& target,
                                               Assets::Scripts::Managers::CrosswordsManager* crosswords,
                                               const Screens& screens) {
    Result result;
    result.ProductLinks = GameObject::Create("ProductLinksManager", managers)->AddComponent<ProductLinksManager>();
    result.ProductLinks->DefaultRegionLinks = ShippedFile("otherapps/region_links");
    result.ProductLinks->RegionLinksUrl = target.RegionLinksUrl;

    if (profile.HasOtherApps) {
        auto* apps = GameObject::Create("OtherAppsManager", managers)->AddComponent<OtherAppsManager>();
        apps->OtherAppsData = ShippedFile("otherapps/other_apps");
        apps->OtherAppsUrl = target.OtherAppsUrl;
        result.OtherApps = apps;
        // The listener outlives this call, so it copies the panel list and the pointer instead of
        // holding a reference to `screens`.
        if (screens.Menu != nullptr)
            screens.Menu->OnShown.AddListener([apps, panels = screens.MenuPanels](auto*) {
                for (OtherAppPanel* panel : panels) apps->Refresh(*panel);
            });
        // On Android the banner has that place.
        if (screens.DifficultySelection != nullptr && screens.DifficultySelectionPanel != nullptr) {
            // A local copy, so that the listener captures the pointer itself and not `screens`.
            OtherAppPanel* panel = screens.DifficultySelectionPanel;
            if (target.Platform == TargetPlatform::Android)
                panel->Content->SetActive(false);
            else
                screens.DifficultySelection->OnShown.AddListener([apps, panel](auto*) { apps->Refresh(*panel); });
        }
    }

    auto* analytics = GameObject::Create("AnalyticsManager", managers)->AddComponent<AnalyticsManager>();
    analytics->CrosswordsManager = crosswords;
    const std::vector<GameObject*>& roots = screens.ButtonRoots;
    // The object names must match exactly: a renamed button leaves its field null, and nothing is
    // logged here.
    analytics->PlayButton = ButtonNamed(roots, "PlayButton");
    analytics->OptionsButton = ButtonNamed(roots, "OptionsButton");
    analytics->SelectEasyButton = ButtonNamed(roots, "EasyPanel");
    analytics->SelectNormaButton = ButtonNamed(roots, "NormalPanel");
    analytics->SelectDifficultButton = ButtonNamed(roots, "DifficultPanel");
    // These fields are lists, so every button of the name is kept; with no match the list is
    // empty.
    analytics->SolveLetterButton = ButtonsNamed(roots, "SolveLetterButton");
    analytics->SolveWordButton = ButtonsNamed(roots, "SolveWordButton");
    analytics->MarkErrorButton = ButtonsNamed(roots, "MarkErrorButton");
    analytics->NextCrosswordButton = ButtonsNamed(roots, "NextCrosswordButton");
    result.Analytics = analytics;

    GameObject::Create("ReviewManager", managers)->AddComponent<ReviewManager>();
    GameObject::Create("SocialSdkManager", managers)->AddComponent<SocialSdkManager>();

    if (profile.HasWhatsNewPopup && screens.Popups != nullptr)
        result.WhatsNew = WhatsNewPopupBuilder::Build(screens.Popups, profile.Palette);
    return result;
}

}  // namespace Crosswords::Scenes
