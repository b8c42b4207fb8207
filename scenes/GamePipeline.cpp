/*
 * Builds the object graph of the main scene in Awake and relays engine events to it afterwards.
 * BindShared and BindExtras fill the injector, and from then on systems are reached by type
 * through System<T>(), so a type has to be bound before it is fetched. The profile's feature flags
 * are read twice, once to choose what is bound and once to choose what is initialized, and the two
 * places have to agree. Systems created here are used without a null check, whereas objects
 * searched for in the scene are checked, because a scene may lack them.
 */
#include "scenes/GamePipeline.h"

#include <string>

#include "catalogue/CrosswordProgressManager.h"
#include "catalogue/CrosswordsManager.h"
#include "catalogue/GameplaySystem.h"
#include "catalogue/IGameplayNavigator.h"
#include "field/CrosswordField.h"
#include "field/CrosswordNavigationJumpSystem.h"
#include "field/CrosswordSelection.h"
#include "field/FieldLines.h"
#include "field/FieldZoomManager.h"
#include "field/KeyboardsSystem.h"
#include "field/keyboard/Keyboard.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "frame/Static.h"
#include "localization/LanguageSystem.h"
#include "look/DarkModeData.h"
#include "look/GridStyleData.h"
#include "look/GridStyleSystem.h"
#include "look/LayoutData.h"
#include "look/LayoutOffsetSystem.h"
#include "look/PlatformElementsSystem.h"
#include "look/SafeAreaData.h"
#include "look/SafeAreaSystem.h"
#include "look/ScreenManager.h"
#include "model/CurrentCrosswordData.h"
#include "model/LanguageData.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "scenes/GridStyleAssets.h"
#include "screens/GameplayView.h"
#include "screens/CrosswordSolvedView.h"
#include "screens/DarkModeDetectionSystem.h"
#include "screens/DarkModeSwitchSystem.h"
#include "screens/HelpPopupView.h"
#include "screens/MenuView.h"
#include "screens/OptionsLanguageWidget.h"
#include "screens/OptionsStarsWidget.h"
#include "screens/OptionsView.h"
#include "screens/ProgressPopupData.h"
#include "screens/ProgressPopupSystem.h"
#include "screens/WinningAnimationData.h"
#include "screens/NewVersionPopupView.h"
#include "screens/WinningAnimationSystem.h"
#include "services/AnalyticsManager.h"
#include "services/NewVersionPopupSystem.h"
#include "services/OnlineStatusData.h"
#include "services/OnlineStatusSystem.h"
#include "services/OtherAppPanel.h"
#include "services/OtherAppsManager.h"
#include "services/OtherAppsSystem.h"
#include "services/ProductLinksManager.h"

namespace Crosswords {

using Assets::Scripts::CrosswordField;
using Assets::Scripts::CrosswordSelection;
using Assets::Scripts::Keyboard;
using Assets::Scripts::Managers::CrosswordProgressManager;
using Assets::Scripts::Managers::CrosswordsManager;
using Assets::Scripts::Managers::IGameplayNavigator;
using Assets::Scripts::Views::GameplayView;
using Assets::Scripts::Views::HelpPopupView;
using Assets::Scripts::Views::CrosswordSolvedView;
using Assets::Scripts::Views::MenuView;
using Assets::Scripts::Views::NewVersionPopupView;
using Assets::Scripts::Views::OptionsLanguageWidget;
using Assets::Scripts::Views::OptionsStarsWidget;
using Assets::Scripts::Views::OptionsView;
using Assets::Scripts::Views::ProgressPopupData;
using Assets::Scripts::Views::ProgressPopupSystem;
using Assets::Scripts::Views::WinningAnimationData;
using Assets::Scripts::Views::WinningAnimationSystem;

// The assets object exists from construction on, because the grid style system later captures a
// raw pointer to it. No record is read yet; that waits for the first LoadAll.
GamePipeline::GamePipeline() : _gridStyleAssets(std::make_unique<Scenes::GridStyleAssets>()) {}

// The copy gets its own, still empty, assets object, and its injector stays null until its own
// Awake runs. Nothing bound in the source pipeline is shared with it.
GamePipeline::GamePipeline(const GamePipeline& other)
    : Engine::Cloneable<GamePipeline>(other), _gridStyleAssets(std::make_unique<Scenes::GridStyleAssets>()) {}

// The injector is null when Awake never ran, as on a fresh copy. The body runs before the members
// are destroyed, so the language record is still alive when its address is handed over.
GamePipeline::~GamePipeline() {
    // The game state outlives the scene; the language record it reads goes with the injector.
    if (_injector) Assets::Scripts::GameState::ForgetLanguageData(_injector->Get<Crosswords::LanguageData>());
}

// Connects the pipeline to its events and then brings the scene up in three steps. The callbacks
// capture this, which is why OnDestroy has to undo each subscription.
void GamePipeline::Awake() {
    using Subscriptions = ComponentSubscribeExtensions;
    Subscriptions::Subscribe(*this, MetagameEvents::RectTransformDimensionChanged,
                             [this] { OnRectTransformDimensionChanged(); });
    Subscriptions::Subscribe(*this, MetagameEvents::ScreenOrientationChanged, [this] { OnScreenOrientationChanged(); });
    // The published crossword is dropped here; the handler only needs to know that one has
    // started.
    Subscriptions::Subscribe(*this, MetagameEvents::CrosswordStarted,
                             [this](MetagameEvents::Crossword* const&) { OnCrosswordStarted(); });
    // InjectAll creates the injector that the next two steps read from, so it has to run first.
    InjectAll();
    InitializeViews();
    Initialize();
}

// Mirrors the three subscriptions made in Awake. An event added there needs its counterpart here.
// Without a listener on the object there is nothing to undo.
void GamePipeline::OnDestroy() {
    // The listener stays with the object; these callbacks must not outlive the pipeline.
    if (auto* listener = GetComponent<EventsListener>()) {
        listener->UnSubscribe(MetagameEvents::RectTransformDimensionChanged);
        listener->UnSubscribe(MetagameEvents::ScreenOrientationChanged);
        listener->UnSubscribe(MetagameEvents::CrosswordStarted);
    }
}

// BindShared has to run before BindExtras, which already looks up the LayoutData bound there in
// order to find the option widgets.
void GamePipeline::InjectAll() {
    const Assets::Scripts::Build::GameProfile& profile = Assets::Scripts::Static::Profile();
    _injector = std::make_unique<Injection::Injector>();
    BindShared();
    BindExtras(profile);
    // Follows the last Bind and precedes InjectTo, so the panels below are filled from the
    // complete set of bindings.
    _injector->CommitBindings();
    // The other-apps panels are not bound; each gets its members, hidden ones too.
    if (auto* layoutData = System<LayoutData>(); layoutData != nullptr && layoutData->ViewsContainer != nullptr)
        for (auto* panel : layoutData->ViewsContainer->GetGameObject()->GetComponentsInChildren<OtherAppPanel>(true))
            _injector->InjectTo(panel);
}

// Binds what each profile needs. Three kinds of ownership meet here: the game state is a singleton
// bound by address, scene objects belong to the scene, and objects passed as unique_ptr belong to
// the injector.
void GamePipeline::BindShared() {
    _injector->Bind<Assets::Scripts::GameState>(&Assets::Scripts::GameState::Instance());
    BindNew<SafeAreaSystem>();
    BindNew<SafeAreaData>();
    auto* layoutData = Engine::FindObjectOfType<LayoutData>();
    BindNew<LayoutOffsetSystem>();
    _injector->Bind<LayoutData>(layoutData);
    BindScene<ScreenManager>();
    BindScene<CrosswordField>();
    BindScene<FieldLines>();
    BindScene<FieldZoomManager>();
    BindScene<CrosswordsManager>();
    BindScene<CrosswordProgressManager>();
    BindScene<AnalyticsManager>();
    BindNew<PlatformElementsSystem>();
    BindNew<Crosswords::CrosswordData>();
    BindNew<CrosswordSelection>();
    BindScene<MenuView>();
    // Looked up once and bound under two types, so that the concrete view and the navigator
    // interface lead to the same object.
    auto* gameplayView = Engine::FindObjectOfType<GameplayView>();
    _injector->Bind<GameplayView>(gameplayView);
    // The completion logic reaches the view's next-crossword operation through this interface.
    _injector->Bind<IGameplayNavigator>(gameplayView);
    BindNew<GameplaySystem>();
    BindScene<HelpPopupView>();
    BindScene<OptionsView>();
    BindNew<OtherAppsSystem>();
    BindScene<ProductLinksManager>();
    BindNew<KeyboardsSystem>();
    const Assets::Scripts::Build::GameProfile& profile = Assets::Scripts::Static::Profile();
    // Built by hand rather than with BindNew, because the constructor takes the profile's address
    // and check interval. The address is passed as a string of its own.
    _injector->Bind<OnlineStatusSystem>(
        std::make_unique<OnlineStatusSystem>(std::string(profile.OnlineCheckUrl), profile.OnlineCheckSeconds));
    BindNew<OnlineStatusData>();
    // The system receives a function instead of a finished list, so the style records are read
    // only when it calls it. The lambda holds the assets pointer, not the pipeline.
    _injector->Bind<GridStyleSystem>(
        std::make_unique<GridStyleSystem>([assets = _gridStyleAssets.get()] { return assets->LoadAll(); }));
    BindNew<GridStyleData>();
    BindNew<LanguageSystem>();
    BindNew<Crosswords::LanguageData>();
}

// Each flag tested in Initialize is also tested here. Dropping a binding without dropping its
// Initialize call would leave a null pointer to be dereferenced there.
void GamePipeline::BindExtras(const Assets::Scripts::Build::GameProfile& profile) {
    if (profile.HasWhatsNewPopup) {
        BindScene<NewVersionPopupView>();
        BindNew<NewVersionPopupSystem>();
    }
    if (profile.HasRatingAndLanguageOptions) {
        // Found under the views root even while the options are hidden.
        Engine::GameObject* viewsRoot = System<LayoutData>() != nullptr && System<LayoutData>()->ViewsRoot != nullptr
                                            ? System<LayoutData>()->ViewsRoot->GetGameObject()
                                            : nullptr;
        // The true argument includes inactive children, which the search in BindScene does not.
        // With no views root, or no such widget beneath it, the binding is empty.
        _injector->Bind<OptionsStarsWidget>(viewsRoot ? viewsRoot->GetComponentInChildren<OptionsStarsWidget>(true) : nullptr);
        _injector->Bind<OptionsLanguageWidget>(viewsRoot ? viewsRoot->GetComponentInChildren<OptionsLanguageWidget>(true)
                                                         : nullptr);
    }
    if (profile.HasWinningAnimation) {
        BindScene<CrosswordSolvedView>();
        BindScene<WinningAnimationData>();
        BindNew<WinningAnimationSystem>();
    }
    if (profile.HasWordJumps) BindNew<CrosswordNavigationJumpSystem>();
    if (profile.HasDarkMode) {
        BindNew<DarkModeDetectionSystem>();
        BindNew<DarkModeSwitchSystem>();
        BindScene<DarkModeData>();
    } else {
        // The other extras are simply left unbound when their flag is off; this type is explicitly
        // declared absent instead.
        _injector->DeclareAbsent<DarkModeData>();
    }
    if (profile.HasOtherApps) BindScene<OtherAppsManager>();
    if (profile.HasProgressPopup) {
        BindNew<ProgressPopupSystem>();
        BindScene<ProgressPopupData>();
    }
}

void GamePipeline::InitializeViews() {
    // The hint popup starts hidden.
    if (auto* helpPopup = System<HelpPopupView>(); helpPopup != nullptr && helpPopup->Content != nullptr)
        helpPopup->Content->SetActive(false);
}

// Starts the systems in a fixed order: safe area first, then keyboards, then the layout offsets. A
// system bound under a profile flag is started under the same flag.
void GamePipeline::Initialize() {
    const Assets::Scripts::Build::GameProfile& profile = Assets::Scripts::Static::Profile();
    System<SafeAreaSystem>()->Initialize();
    System<KeyboardsSystem>()->Initialize();
    System<LayoutOffsetSystem>()->Initialize();
    // Hidden keyboards are included, since only the portrait one starts active and the landscape
    // ones must be ready before they are first shown.
    if (auto* layoutData = System<LayoutData>(); layoutData != nullptr && layoutData->GameplayCanvas != nullptr)
        for (auto* keyboard : layoutData->GameplayCanvas->GetGameObject()->GetComponentsInChildren<Keyboard>(true))
            keyboard->Initialize();
    System<LanguageSystem>()->Initialize();
    if (profile.HasWinningAnimation) System<WinningAnimationSystem>()->Initialize();
    if (profile.HasWordJumps) System<CrosswordNavigationJumpSystem>()->Initialize();
    if (profile.HasDarkMode) {
        System<DarkModeDetectionSystem>()->Initialize();
        System<DarkModeSwitchSystem>()->Initialize();
    }
    if (profile.HasOtherApps)
        if (auto* otherApps = System<OtherAppsManager>()) otherApps->Initialize();
    if (profile.HasProgressPopup) System<ProgressPopupSystem>()->Initialize();
    System<GridStyleSystem>()->RefreshCurrentStyle();
    // Skipped when the scene has no analytics object; the remaining steps do not depend on it.
    if (auto* analytics = System<AnalyticsManager>()) analytics->Initialize();
    // Reads the device's look found above and the sessions counted so far.
    if (profile.HasWhatsNewPopup) System<NewVersionPopupSystem>()->Initialize();
    System<PlatformElementsSystem>()->Initialize();
    // Last: the online check runs on this object for as long as the scene does.
    StartTask(System<OnlineStatusSystem>()->RunChecks());
}

void GamePipeline::OnRectTransformDimensionChanged() {
    // A desktop window changes size without turning: the safe area and the
    // keyboard heights are read again before the scroll view is placed on them.
    System<SafeAreaSystem>()->UpdateSafeArea();
    // The offsets come after the safe area and before the scroll view, so that UpdateLayout works
    // from current values instead of those of the old window size.
    System<LayoutOffsetSystem>()->RefreshOffset();
    if (auto* screens = System<ScreenManager>()) screens->UpdateLayout();
    // Runs after UpdateLayout, so the lines are updated against the new layout and not the
    // previous one.
    if (auto* lines = System<FieldLines>()) lines->UpdateLines();
}

// A turn goes through the systems' own orientation handlers instead of UpdateSafeArea and
// RefreshOffset, which serve a plain resize. The order is the same: safe area, offsets, then the
// scroll view.
void GamePipeline::OnScreenOrientationChanged() {
    System<SafeAreaSystem>()->OnScreenOrientationChanged();
    System<LayoutOffsetSystem>()->OnScreenOrientationChanged();
    // The scroll view ends on the keyboard height just set for the new layout.
    if (auto* screens = System<ScreenManager>()) screens->UpdateLayout();
}

void GamePipeline::OnCrosswordStarted() {
    System<KeyboardsSystem>()->OnCrosswordStarted();
}

// Uses no injected system, so it also works on a pipeline whose injector has not been built yet.
void GamePipeline::OnApplicationPause(bool paused) {
    if (paused) return;
    Engine::Log::Info("Application: Back From Background");
    MetagameEvents::BackFromBackground.Publish();
}

}  // namespace Crosswords
