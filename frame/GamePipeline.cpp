/*
 * Builds the main scene's object graph in Awake and then routes a few events into it. BindShared
 * and one of two per-game tables fill the injector, CommitBindings injects the members, and only
 * then do InitializeViews and Initialize call into the bound objects. Later lookups go through
 * System, which needs the injector InjectAll creates and gives null for an empty binding. The game
 * is tested in both InjectAll and Initialize, and the two branches must agree.
 */
#include "frame/GamePipeline.h"

#include "catalogue/CrosswordProgressManager.h"
#include "catalogue/CrosswordsManager.h"
#include "catalogue/CurrentCrosswordData.h"
#include "catalogue/GameplaySystem.h"
#include "catalogue/IGameplayNavigator.h"
#include "field/CrosswordField.h"
#include "field/CrosswordNavigationJumpSystem.h"
#include "field/CrosswordSelection.h"
#include "field/FieldLines.h"
#include "field/Keyboard.h"
#include "field/KeyboardsSystem.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "frame/Static.h"
#include "localization/LanguageData.h"
#include "look/DarkModeData.h"
#include "look/GridStyleData.h"
#include "look/GridStyleSystem.h"
#include "look/LayoutData.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "screens/GameplayView.h"
#include "screens/HelpPopupView.h"

namespace Crosswords {

using Assets::Scripts::CrosswordField;
using Assets::Scripts::CrosswordSelection;
using Assets::Scripts::Keyboard;
using Assets::Scripts::Build::TargetGame;
using Assets::Scripts::Managers::CrosswordProgressManager;
using Assets::Scripts::Managers::CrosswordsManager;
using Assets::Scripts::Managers::IGameplayNavigator;
using Assets::Scripts::Views::GameplayView;
using Assets::Scripts::Views::HelpPopupView;

void GamePipeline::Awake() {
    using Subscriptions = ComponentSubscribeExtensions;
    Subscriptions::Subscribe(*this, MetagameEvents::RectTransformDimensionChanged,
                             [this] { OnRectTransformDimensionChanged(); });
    Subscriptions::Subscribe(*this, MetagameEvents::ScreenOrientationChanged, [this] { OnScreenOrientationChanged(); });
    // The payload is dropped: the handler needs only the moment of the start, not the crossword.
    Subscriptions::Subscribe(*this, MetagameEvents::CrosswordStarted,
                             [this](MetagameEvents::Crossword* const&) { OnCrosswordStarted(); });
    // The order is fixed: InjectAll creates the injector that the next two steps read through
    // System, and the systems must have their members before Initialize calls them.
    InjectAll();
    InitializeViews();
    Initialize();
}

void GamePipeline::OnDestroy() {
    // The listener stays with the object; these callbacks must not outlive the pipeline.
    if (auto* listener = GetComponent<EventsListener>()) {
        // These three channels mirror the subscriptions in Awake, so a channel added there needs
        // its line here. Removal goes by the listener's id and takes every subscription held under
        // that id on the channel.
        listener->UnSubscribe(MetagameEvents::RectTransformDimensionChanged);
        listener->UnSubscribe(MetagameEvents::ScreenOrientationChanged);
        listener->UnSubscribe(MetagameEvents::CrosswordStarted);
    }
}

void GamePipeline::InjectAll() {
    _injector = std::make_unique<Injection::Injector>();
    BindShared();
    // Any game other than Zorvik takes the Lumeth table.
    if (Assets::Scripts::Static::Game() == TargetGame::ZorvikCrosswords)
        BindZorvikExtras();
    else
        BindLumethExtras();
    // Committing waits until the tables are complete, so a member may have a type bound further
    // down: CrosswordField, bound early, could receive GridStyleData, bound near the end. A type
    // bound after this call would get no members injected.
    _injector->CommitBindings();

    // The other-apps panels are not bound; they receive their members here, inactive ones too:
    // for (auto* panel : layoutData->ViewsContainer->GetComponentsInChildren<OtherAppPanel>(true))
    //     _injector->InjectTo(panel);
}

void GamePipeline::BindShared() {
    _injector->Bind<Assets::Scripts::GameState>(&Assets::Scripts::GameState::Instance());
    // BindNew<SafeAreaSystem>();
    // BindNew<SafeAreaData>();
    auto* layoutData = Engine::FindObjectOfType<LayoutData>();  // found before the offsets system exists
    // BindNew<LayoutOffsetSystem>();
    _injector->Bind<LayoutData>(layoutData);
    // BindScene<ScreenManager>();
    BindScene<CrosswordField>();
    BindScene<FieldLines>();
    // BindScene<FieldZoomManager>();
    BindScene<CrosswordsManager>();
    BindScene<CrosswordProgressManager>();
    // BindScene<AnalyticsManager>();
    // BindNew<PlatformElementsSystem>();
    BindNew<Crosswords::CrosswordData>();
    // Order counts at teardown too: the injector lets go of its objects last bound first, so this
    // one goes before the CrosswordData bound above it.
    BindNew<CrosswordSelection>();
    // BindScene<MenuView>();
    auto* gameplayView = Engine::FindObjectOfType<GameplayView>();
    // One view is bound under two types, so a lookup by either reaches the same object. If the
    // scene has no active GameplayView, both bindings are empty and both lookups give null.
    _injector->Bind<GameplayView>(gameplayView);
    // The completion logic reaches the view's next-crossword operation through this interface.
    _injector->Bind<IGameplayNavigator>(gameplayView);
    BindNew<GameplaySystem>();
    BindScene<HelpPopupView>();
    // BindScene<OptionsView>();
    // BindNew<OtherAppsSystem>();
    // BindScene<ProductLinksManager>();
    BindNew<KeyboardsSystem>();
    // BindNew<OnlineStatusSystem>();
    // BindNew<OnlineStatusData>();
    BindNew<GridStyleSystem>();
    BindNew<GridStyleData>();
    // BindNew<LanguageSystem>();
    BindNew<Crosswords::LanguageData>();
}

void GamePipeline::BindZorvikExtras() {
    // BindScene<NewVersionPopupView>();
    // BindNew<NewVersionPopupSystem>();
    // BindScene<CrosswordSolvedView>();
    // BindScene<WinningAnimationData>();
    // BindNew<WinningAnimationSystem>();
    BindNew<CrosswordNavigationJumpSystem>();
    // BindNew<DarkModeDetectionSystem>();
    // BindNew<DarkModeSwitchSystem>();
    BindScene<DarkModeData>();
    // BindScene<OtherAppsManager>();
}

void GamePipeline::BindLumethExtras() {
    // The two widgets are found under the views root even while their screen is hidden:
    // auto* viewsRoot = System<LayoutData>()->ViewsRoot;
    // _injector->Bind<OptionsStarsWidget>(viewsRoot->GetComponentInChildren<OptionsStarsWidget>(true));
    // _injector->Bind<OptionsLanguageWidget>(viewsRoot->GetComponentInChildren<OptionsLanguageWidget>(true));
    // BindNew<ProgressPopupSystem>();
    // BindScene<ProgressPopupData>();
}

// Runs after the binding because it fetches the popup through System. A scene without the popup,
// or a popup without Content, is passed over.
void GamePipeline::InitializeViews() {
    // The hint popup starts hidden.
    if (auto* helpPopup = System<HelpPopupView>(); helpPopup != nullptr && helpPopup->Content != nullptr)
        helpPopup->Content->SetActive(false);
}

// KeyboardsSystem is initialized before the single Keyboard components, which are collected from
// under the gameplay canvas with the inactive ones included. Without a LayoutData or a canvas that
// loop is skipped and the remaining systems still start.
void GamePipeline::Initialize() {
    // Must be the same test as in InjectAll: CrosswordNavigationJumpSystem is bound only for
    // Zorvik, and for the other game System would return null, which the call below does not
    // check.
    const bool zorvik = Assets::Scripts::Static::Game() == TargetGame::ZorvikCrosswords;
    // System<SafeAreaSystem>()->Initialize();
    System<KeyboardsSystem>()->Initialize();
    // System<LayoutOffsetSystem>()->Initialize();
    if (auto* layoutData = System<LayoutData>(); layoutData != nullptr && layoutData->GameplayCanvas != nullptr)
        for (auto* keyboard : layoutData->GameplayCanvas->GetGameObject()->GetComponentsInChildren<Keyboard>(true))
            keyboard->Initialize();
    // System<LanguageSystem>()->Initialize();
    if (zorvik) {
        // System<WinningAnimationSystem>()->Initialize();
        System<CrosswordNavigationJumpSystem>()->Initialize();
        // System<DarkModeDetectionSystem>()->Initialize();
        // System<DarkModeSwitchSystem>()->Initialize();
        // System<OtherAppsManager>()->Initialize();
    } else {
        // System<ProgressPopupSystem>()->Initialize();
    }
    // Stands outside the game branches because BindShared creates the style system for both games;
    // for the same reason it needs no null check.
    System<GridStyleSystem>()->RefreshCurrentStyle();
    // System<AnalyticsManager>()->Initialize();
    if (zorvik) {
        // System<NewVersionPopupSystem>()->Initialize();
    }
    // System<PlatformElementsSystem>()->Initialize();
    // StartTask(System<OnlineStatusSystem>()->CheckOnlineStatus());
}

// FieldLines comes from the scene and may be missing, hence the test before the call.
void GamePipeline::OnRectTransformDimensionChanged() {
    // System<ScreenManager>()->UpdateLayout();
    // System<LayoutOffsetSystem>()->RefreshOffset();
    if (auto* lines = System<FieldLines>()) lines->UpdateLines();
}

void GamePipeline::OnScreenOrientationChanged() {
    // System<SafeAreaSystem>()->OnScreenOrientationChanged();
    // System<LayoutOffsetSystem>()->OnScreenOrientationChanged();
}

void GamePipeline::OnCrosswordStarted() {
    // No null test here, unlike for FieldLines: BindNew creates this system, so it exists once
    // InjectAll has run.
    System<KeyboardsSystem>()->OnCrosswordStarted();
}

void GamePipeline::OnApplicationPause(bool paused) {
    if (paused) return;
    // Publish runs its subscribers before it returns, so this line precedes whatever they log.
    Engine::Log::Info("Application: Back From Background");
    MetagameEvents::BackFromBackground.Publish();
}

}  // namespace Crosswords
