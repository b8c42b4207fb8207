/*
 * Switches between two child objects that share one view and hands control to the gameplay view at
 * the end. RefreshUI sets both objects together, so they never show at once.
 */
#include "screens/CrosswordSolvedView.h"

#include "platform/core/Log.h"
#include "platform/core/ObjectRemap.h"
#include "screens/GameplayView.h"

namespace Assets::Scripts::Views {

void CrosswordSolvedView::RefreshUI(bool isSolvedState) {
    Show();
    if (SolvedState != nullptr) SolvedState->SetActive(isSolvedState);
    if (NextState != nullptr) NextState->SetActive(!isSolvedState);
}

void CrosswordSolvedView::OnScreenClicked() {
    // Taps count only while the solved state is up; in the next state they change nothing.
    if (SolvedState != nullptr && SolvedState->ActiveSelf()) RefreshUI(false);
}

void CrosswordSolvedView::OnNextPuzzleButtonClicked() {
    Hide();
    if (_gameplayView != nullptr)
        _gameplayView->GoToNextCrossword();
    else
        Engine::Log::Warning("CrosswordSolvedView. The gameplay view is not injected.");
}

void CrosswordSolvedView::RemapReferences(const Engine::ObjectRemap& remap) {
    ViewBase::RemapReferences(remap);
    remap(SolvedState);
    remap(NextState);
}

}  // namespace Assets::Scripts::Views
