#pragma once
// The solved screen of a game with a winning animation: first its solved
// state (a tap anywhere moves on to the next state), then its next state with
// the button to the next puzzle.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "screens/ViewBase.h"

namespace Assets::Scripts::Views {

class GameplayView;

class CrosswordSolvedView final : public Engine::Cloneable<CrosswordSolvedView, ViewBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.CrosswordSolvedView";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&CrosswordSolvedView::_gameplayView);
    }

    Engine::GameObject* SolvedState = nullptr;
    Engine::GameObject* NextState = nullptr;

    void ShowSolvedState() { RefreshUI(true); }
    void ShowNextState() { RefreshUI(false); }
    // Shows the view (again) with exactly one of the two states.
    void RefreshUI(bool isSolvedState);
    void OnScreenClicked();
    void OnNextPuzzleButtonClicked();

    void RemapReferences(const Engine::ObjectRemap& remap) override;

private:
    GameplayView* _gameplayView = nullptr;
};

}  // namespace Assets::Scripts::Views
