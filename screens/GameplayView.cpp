/*
 * Ties showing, leaving and advancing a crossword to the gameplay system, which does the actual
 * opening and closing. Button handlers, the back key and the next-crossword call all meet in
 * ReturnToDifficultySelection when play on this screen ends. Update separately watches the view's
 * size and publishes an event when it changes.
 */
#include "screens/GameplayView.h"

#include "catalogue/GameplaySystem.h"
#include "frame/MetagameEvents.h"
#include "look/LayoutData.h"
#include "look/ScreenManager.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "screens/HelpPopupView.h"

namespace Assets::Scripts::Views {

using ::Crosswords::MetagameEvents;

GameplayView::GameplayView() { ViewName = std::string(DefaultViewName); }

// The last size and its known flag are not copied, so a clone measures itself afresh.
GameplayView::GameplayView(const GameplayView& other)
    : Engine::Cloneable<GameplayView, ViewBase>(other),
      Managers::IGameplayNavigator(other),
      DifficultySelectionView(other.DifficultySelectionView),
      DiscardPopup(other.DiscardPopup),
      _helpPopupView(other._helpPopupView),
      _layoutData(other._layoutData),
      _gameplaySystem(other._gameplaySystem),
      _screenManager(other._screenManager) {}

void GameplayView::RemapReferences(const Engine::ObjectRemap& remap) {
    ViewBase::RemapReferences(remap);
    remap(DifficultySelectionView);
    remap(DiscardPopup);
}

void GameplayView::Awake() { SetBannerPlaceholderActive(false); }

void GameplayView::Update() {
    // The composition root re-lays the screen when the game area changes size.
    const Engine::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    const Engine::Vector2 size = rect->GetRect().Size();
    // The first measurement only sets the baseline. Going from 400 x 800 to 800 x 400 later
    // publishes once, since the new size is stored right after.
    if (_sizeKnown && (size.x != _lastSize.x || size.y != _lastSize.y))
        MetagameEvents::RectTransformDimensionChanged.Publish();
    _lastSize = size;
    _sizeKnown = true;
}

void GameplayView::SetBannerPlaceholderActive(bool active) {
    if (_layoutData != nullptr && _layoutData->FieldBannerPlaceholder != nullptr)
        _layoutData->FieldBannerPlaceholder->GetGameObject()->SetActive(active);
}

void GameplayView::OnShow() {
    if (_gameplaySystem != nullptr)
        _gameplaySystem->InitializeCrossword();
    else
        Engine::Log::Warning("GameplayView. The gameplay system is not injected.");
    // A confirmation left open on an earlier visit must not reappear over the new crossword.
    if (DiscardPopup != nullptr) DiscardPopup->SetActive(false);
    SetBannerPlaceholderActive(true);
    // Nothing left to play (every puzzle of the difficulty was solved before): back to the
    // difficulty selection once this show is over, never a blank grid.
    if (_gameplaySystem != nullptr && !_gameplaySystem->IsRunning())
        Invoke("ReturnToDifficultySelection", [this] { ReturnToDifficultySelection(); }, 0.0f);
}

// The placeholder is active only while this screen is shown; Awake and OnShow keep the other half
// of that rule.
void GameplayView::OnHide() { SetBannerPlaceholderActive(false); }

void GameplayView::OnHelp() {
    if (_helpPopupView != nullptr)
        _helpPopupView->Show();
    else
        Engine::Log::Warning("GameplayView. The hint popup is not injected.");
}

void GameplayView::ReturnToDifficultySelection() {
    // The switch comes first because the orientation update relies on the gameplay screen being
    // hidden already.
    SwitchTo(DifficultySelectionView);
    // Portrait again at once, now that the gameplay screen is hidden.
    if (_screenManager != nullptr) _screenManager->UpdateScreenOrientationSettings();
}

void GameplayView::OnBack() {
    // Closed before the switch, while this view is still the one shown.
    if (_gameplaySystem != nullptr) _gameplaySystem->CloseCrossword();
    ReturnToDifficultySelection();
}

void GameplayView::ConfirmNextCrossword() {
    MetagameEvents::NextCrosswordAsked.Publish();
    ::Assets::Scripts::GameState& state = GameState();
    const Difficulty difficulty = state.Difficulty;
    // Difficulty and number are read before moving on, so the event names the crossword being left
    // and not the one that follows.
    const std::int32_t number = state.GetCrosswordNumber(difficulty);
    MetagameEvents::CrosswordSkipped.Publish(difficulty, number);
    GoToNextCrossword();
}

void GameplayView::GoToNextCrossword() {
    if (_gameplaySystem == nullptr) {
        Engine::Log::Warning("GameplayView. The gameplay system is not injected.");
        return;
    }
    // A true result means the difficulty has no further crossword to open, so the player is sent
    // back.
    if (_gameplaySystem->GoToNextCrossword()) ReturnToDifficultySelection();
}

void GameplayView::OnBackKey() {
    // Each press handles one layer and returns, so closing a popup never leaves the screen in the
    // same press.
    if (_helpPopupView != nullptr && _helpPopupView->IsActive()) {
        _helpPopupView->Hide();
        return;
    }
    if (DiscardPopup != nullptr && DiscardPopup->ActiveSelf()) {
        DiscardPopup->SetActive(false);
        // The confirmation gives way to the hint popup, so a second press closes that and a third
        // one leaves the screen.
        if (_helpPopupView != nullptr) _helpPopupView->Show();
        return;
    }
    OnBack();
}

}  // namespace Assets::Scripts::Views
