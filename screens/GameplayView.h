#pragma once
// The screen on which a crossword is played. Showing it opens the current
// crossword of the chosen difficulty; leaving it closes the crossword. It opens
// the hint popup, carries out the confirmed skip to the next crossword, and is
// the next-crossword operation that the completion logic calls. The back key
// closes its popups first, then leaves the screen.

#include <string_view>

#include "catalogue/IGameplayNavigator.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Vector2.h"
#include "screens/ViewBase.h"

namespace Crosswords {
class GameplaySystem;
class LayoutData;
class ScreenManager;
}  // namespace Crosswords

namespace Assets::Scripts::Views {

class HelpPopupView;

class GameplayView final : public Engine::Cloneable<GameplayView, ViewBase>, public Managers::IGameplayNavigator {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.GameplayView";
    // The screen name analytics extends with the difficulty.
    static constexpr std::string_view DefaultViewName = "Game";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&GameplayView::_helpPopupView);
        m.Field(&GameplayView::_layoutData);
        m.Field(&GameplayView::_gameplaySystem);
        m.Field(&GameplayView::_screenManager);
    }

    GameplayView();
    GameplayView(const GameplayView& other);

    // Editor values: the view to return to, and the confirmation popup of the skip.
    ViewBase* DifficultySelectionView = nullptr;
    Engine::GameObject* DiscardPopup = nullptr;

    // Help button: shows the hint popup.
    void OnHelp();
    // Back button (and the back key with no popup open): closes the crossword
    // and returns to the difficulty selection.
    void OnBack();
    // Confirm button of the discard popup: announces the skip with the
    // difficulty and number of the crossword left, then goes to the next one.
    void ConfirmNextCrossword();
    // Closes the crossword and opens the next one of the difficulty; when every
    // one is solved, returns to the difficulty selection instead.
    void GoToNextCrossword() override;

    // The hint popup first, then the discard popup (which brings the hint
    // popup back), else OnBack.
    void OnBackKey() override;
    void OnShow() override;
    void OnHide() override;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetBannerPlaceholderActive(bool active);
    void ReturnToDifficultySelection();

    HelpPopupView* _helpPopupView = nullptr;
    ::Crosswords::LayoutData* _layoutData = nullptr;
    ::Crosswords::GameplaySystem* _gameplaySystem = nullptr;
    ::Crosswords::ScreenManager* _screenManager = nullptr;
    Engine::Vector2 _lastSize;
    bool _sizeKnown = false;
};

}  // namespace Assets::Scripts::Views
