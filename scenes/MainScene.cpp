/*
 * Assembles the whole scene in one pass and connects its parts by plain pointers. Managers are
 * created first, mostly empty, then the gameplay, lines and views canvases are built, and their
 * parts are assigned back to the managers as they appear. The game's profile decides which
 * optional pieces exist, such as dark mode, word jumps and the solved popups. Order matters
 * throughout, since later builders take objects returned by earlier ones, and the layout record
 * gets its canvas and container rectangles last.
 */
#include "scenes/MainScene.h"

#include <algorithm>

#include "catalogue/CrosswordProgressManager.h"
#include "catalogue/CrosswordsManager.h"
#include "field/CrosswordField.h"
#include "field/FieldLines.h"
#include "field/FieldZoomManager.h"
#include "frame/GameProfile.h"
#include "frame/ScreenPalette.h"
#include "frame/Static.h"
#include "look/DarkModeData.h"
#include "look/LayoutData.h"
#include "look/ScreenManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LineObject.h"
#include "persistence/GameState.h"
#include "scenes/DarkModeBuilder.h"
#include "scenes/GamePipeline.h"
#include "scenes/MenuScreensBuilder.h"
#include "scenes/OptionsScreenBuilder.h"
#include "scenes/GameplayScreenBuilder.h"
#include "scenes/PopupsBuilder.h"
#include "scenes/StoreNoticeBuilder.h"
#include "scenes/ScreenKit.h"
#include "scenes/ServicesBuilder.h"
#include "scenes/SolvedScreensBuilder.h"
#include "scenes/UISettingsBuilder.h"
#include "screens/AudioManager.h"
#include "screens/DifficultySelectionView.h"
#include "screens/MenuView.h"
#include "screens/OptionsView.h"
#include "screens/GameplayTitle.h"
#include "screens/GameplayView.h"
#include "screens/HelpPopupView.h"
#include "screens/PhysicalKeyboardInput.h"
#include "screens/ViewsController.h"
#include "tweens/Ease.h"

namespace Crosswords::Scenes {
namespace {

using Assets::Scripts::Build::TargetGame;
using Engine::GameObject;
using K = ScreenKit;

// Creates a parentless canvas whose rectangle stretches over the full area with no margins. The
// scene uses orders 0, 1 and 2 for gameplay, grid lines and views, so the views draw over the
// lines and the lines over the grid. Only the gameplay canvas asks for a scaler.
GameObject* RootCanvas(const char* name, int sortingOrder, bool scaler) {
    GameObject* canvas = GameObject::CreateUI(name);
    canvas->AddComponent<Engine::Canvas>()->SortingOrder = sortingOrder;
    if (scaler) canvas->AddComponent<Engine::CanvasScaler>();
    Engine::RectTransform* rect = canvas->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return canvas;
}

Engine::LineObject* Lines(const char* name, GameObject* parent, Engine::Color color) {
    auto* lines = K::Stretched(name, parent)->AddComponent<Engine::LineObject>();
    lines->SetColor(color);
    // Crisp at every window size: about 3 pixels on a full-height phone screen.
    lines->Width = std::max(1.5f, 3.0f * Engine::CanvasScaler::ScaleFactor());
    return lines;
}

}  // namespace

void MainScene::Build(Engine::Scene&, TargetGame game, std::optional<Assets::Scripts::Difficulty> openDifficulty) {
    using namespace Assets::Scripts;
    const Build::GameProfile& profile = Build::GameProfile::For(game);
    const ScreenPalette& palette = profile.Palette;

    GameObject::Create("Camera")->AddComponent<Engine::Camera>()->BackgroundColor = palette.Background;
    GameObject::Create("GamePipeline")->AddComponent<GamePipeline>();

    // Managers and shared records.
    GameObject* managers = GameObject::Create("Managers");
    // Created before any screen because the gameplay builder takes it by reference.
    auto* layout = GameObject::Create("LayoutData", managers)->AddComponent<LayoutData>();
    UISettingsBuilder::AddTo(GameObject::Create("UISettings", managers));
    // Stays null when the profile has no dark mode, and that null is tested near the end. The data
    // object is made now, but the dark look is attached only once the screens it covers exist.
    GameObject* darkMode = nullptr;
    if (profile.HasDarkMode) {
        darkMode = GameObject::Create("DarkModeData", managers);
        darkMode->AddComponent<DarkModeData>();
    }
    auto* crosswords = GameObject::Create("CrosswordsManager", managers)->AddComponent<Managers::CrosswordsManager>();
    // The pools are loaded before the menus and services receive this manager.
    crosswords->LoadBuiltInPools();
    auto* progress =
        GameObject::Create("CrosswordProgressManager", managers)->AddComponent<Managers::CrosswordProgressManager>();
    // The two managers point at each other, so the second link has to wait until both exist.
    progress->CrosswordsManager = crosswords;
    progress->FadeOutEase = Tweens::Ease::CubicIn;
    crosswords->CrosswordProgressManager = progress;
    // The field, zoom, screen and key components start unconnected; their references come from the
    // screens built below.
    auto* field = GameObject::Create("CrosswordField", managers)->AddComponent<CrosswordField>();
    auto* zoom = GameObject::Create("FieldZoomManager", managers)->AddComponent<FieldZoomManager>();
    auto* screenManager = GameObject::Create("ScreenManager", managers)->AddComponent<ScreenManager>();
    auto* keys = GameObject::Create("PhysicalKeyboardInput", managers)->AddComponent<Views::PhysicalKeyboardInput>();

    // The gameplay canvas: the gameplay screen with the grid and the keyboards.
    GameObject* gameplayCanvas = RootCanvas("GameplayCanvas", 0, true);
    // Built ahead of the menus and popups, which take its view. The word-jump flag passed here is
    // also given to the physical keys later, so both kinds of input agree.
    const GameplayScreenBuilder::Result screen = GameplayScreenBuilder::Build(gameplayCanvas, *layout, profile.HasWordJumps, palette);
    field->FieldScrollRect = screen.FieldScrollRect;
    field->Field = screen.Field;
    zoom->Field = screen.Field;
    // The names cross over here: the zoom manager's Area takes the FieldScrollRect rectangle,
    // while its own FieldScrollRect takes the ScrollView component.
    zoom->Area = screen.FieldScrollRect;
    zoom->FieldScrollRect = screen.ScrollView;
    screenManager->GameplayView = screen.View;
    screenManager->GameplayViewObject = screen.View->GetGameObject();
    screenManager->GameplayViewContent = screen.View->Content;
    // The title component sits on the same object as the text it drives.
    auto* title = screen.Title->GetGameObject()->AddComponent<Views::GameplayTitle>();
    title->Title = screen.Title;
    title->CrosswordsManager = crosswords;

    // The grid's lines, over the grid and clipped to its window.
    GameObject* linesCanvas = RootCanvas("LinesCanvas", 1, false);
    // Takes the grid's window rectangle so the lines can be clipped to it, although they live on
    // another canvas.
    GameObject* linesViewport = GameplayScreenBuilder::BuildLinesViewport(linesCanvas, screen.FieldScrollRect);
    // The screen manager gets the viewport, the parent of both line layers, so it can address them
    // together.
    screenManager->Lines = linesViewport;
    auto* fieldLines = linesCanvas->AddComponent<FieldLines>();
    fieldLines->BlackLines = Lines("BlackLines", linesViewport, Engine::Color::FromRgba8(0x1C, 0x1F, 0x26));
    fieldLines->WhiteLines = Lines("WhiteLines", linesViewport, Engine::Color::FromRgba8(0xF4, 0xF6, 0xF9));
    // The same field and scroll view as the grid's own, so the lines work from the grid's actual
    // state.
    fieldLines->Field = screen.Field;
    fieldLines->ScrollView = screen.ScrollView;
    fieldLines->KeepBorderInside = true;  // the grid fills the width: keep its border on screen

    // The views canvas: the views controller and the popups.
    GameObject* viewsRoot = RootCanvas("ViewsRoot", 2, false);
    // Set here rather than with the other FieldLines members because the views root did not exist
    // until now.
    fieldLines->ViewsCanvas = viewsRoot->GetRectTransform();
    GameObject* viewsContainer = K::Stretched("ViewsContainer", viewsRoot);
    auto* controller = viewsContainer->AddComponent<Views::ViewsController>();
    const MenuScreensBuilder::Result menus = MenuScreensBuilder::Build(viewsContainer, profile, crosswords, screen.View);
    // The menu is the default start; a requested difficulty replaces it below.
    controller->StartView = menus.Menu;
    if (openDifficulty) {
        // Straight into a puzzle (a command-line shortcut); back leads to the difficulty selection as usual.
        GameState::Instance().Difficulty = *openDifficulty;
        controller->StartView = screen.View;
    }
    controller->GameplayView = screen.View;

    // Two nested containers separate the popups' offset from their scale. Popups go into the inner
    // one, and the layout record receives both.
    GameObject* popupsOffset = K::Stretched("PopupsOffsetContainer", viewsRoot);
    GameObject* popupsScale = K::Stretched("PopupsScaleContainer", popupsOffset);
    Views::GameplayView* gameplay = screen.View;
    GameObject* discard =
        PopupsBuilder::BuildDiscardPopup(popupsScale, [gameplay] { gameplay->ConfirmNextCrossword(); }, palette);
    // Needs the discard popup, which must therefore be built first.
    Views::HelpPopupView* help = PopupsBuilder::BuildHelpPopup(popupsScale, discard, palette);
    // The flag picks the popup: false for one solved crossword, true for all of them. Without this
    // feature both progress fields keep their defaults.
    if (profile.HasSolvedPopups) {
        progress->CrosswordSolved = PopupsBuilder::BuildSolvedPopup(popupsScale, false, palette);
        progress->AllCrosswordsSolved = PopupsBuilder::BuildSolvedPopup(popupsScale, true, palette);
    }
    gameplay->DifficultySelectionView = menus.DifficultySelection;
    gameplay->DiscardPopup = discard;

    // Physical keys are tied to the portrait keyboard only, not to the landscape ones.
    keys->Keyboard = screen.VerticalKeyboard;
    keys->GameplayView = gameplay;
    keys->HelpPopupView = help;
    keys->DiscardPopup = discard;
    keys->JumpKeys = profile.HasWordJumps;

    // Progress, the solved flow and the sounds.
    GameObject* header = screen.Header;
    if (profile.HasWinningAnimation)
        SolvedScreensBuilder::BuildWinningAnimation(managers, viewsContainer, header, progress, palette);
    if (profile.HasProgressPopup) SolvedScreensBuilder::BuildProgressPopup(managers, popupsScale, palette);
    // Must come before the options screen, which looks up a child named AudioManager under
    // managers and uses it at once. Renaming that object means changing the lookup too.
    Engine::AudioSource* sounds = SolvedScreensBuilder::BuildAudio(managers);
    menus.Menu->OptionsView = OptionsScreenBuilder::Build(
        viewsContainer, profile, menus.Menu, managers->FindChild("AudioManager")->GetComponent<Managers::AudioManager>());
    // Other apps and their links, analytics and its buttons, the review counter, the what's-new popup.
    ServicesBuilder::Screens services;
    services.Menu = menus.Menu;
    services.MenuPanels = menus.MenuOtherApps;
    services.DifficultySelection = menus.DifficultySelection;
    services.DifficultySelectionPanel = menus.DifficultySelectionOtherApp;
    // Only the views root is listed as a source of buttons; the gameplay header is not part of
    // this list.
    services.ButtonRoots = {viewsRoot};
    services.Popups = popupsScale;
    ServicesBuilder::Build(managers, profile, Static::Target(), crosswords, services);
    // Placed after the menus, popups, options and services, so that their objects are already
    // under the views root. The header comes from the gameplay screen and is therefore passed
    // separately.
    SolvedScreensBuilder::AddClickSounds(viewsRoot, sounds);
    SolvedScreensBuilder::AddClickSounds(header, sounds);

    // The dark look of every screen (the grid follows its own style).
    if (darkMode != nullptr)
        DarkModeBuilder::Attach(darkMode, {viewsRoot, screen.View->Content}, screen.Keyboards,
                                {screen.FieldScrollRect->GetGameObject()}, palette, profile.DarkPalette);

    // Over every screen while progress cannot be saved.
    StoreNoticeBuilder::Build();

    // These rectangles are filled in at the end, when every canvas and container exists; code that
    // runs during the build must not rely on them.
    layout->ViewsRoot = viewsRoot->GetRectTransform();
    layout->GameplayCanvas = gameplayCanvas->GetRectTransform();
    layout->LinesCanvas = linesCanvas->GetRectTransform();
    layout->ViewsContainer = viewsContainer->GetRectTransform();
    layout->PopupsOffsetContainer = popupsOffset->GetRectTransform();
    layout->PopupsScaleContainer = popupsScale->GetRectTransform();
}

}  // namespace Crosswords::Scenes
