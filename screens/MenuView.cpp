/*
 * Switches from the menu to the other views and remembers in a flag, passed to the animator on
 * each show in a game with the intro, that the menu was left before.
 */
#include "screens/MenuView.h"

#include "frame/Static.h"
#include "platform/core/ObjectRemap.h"
#include "platform/ui/Animator.h"

namespace Assets::Scripts::Views {

void MenuView::OnStart() { SwitchTo(DifficultySelectionView); }

void MenuView::OnOptions() { SwitchTo(OptionsView); }

void MenuView::OnHistory() { SwitchTo(Historyview); }

void MenuView::OnBackKey() { AndroidMoveGameToBack(); }

void MenuView::OnShow() {
    if (Static::Profile().HasMenuIntro && Animator != nullptr) Animator->SetBool("Done", _isAnimationDone);
}

// Leaving the menu once is enough; this class does not set the flag back.
void MenuView::OnHide() { _isAnimationDone = true; }

void MenuView::RemapReferences(const Engine::ObjectRemap& remap) {
    ViewBase::RemapReferences(remap);
    remap(OptionsView);
    remap(Historyview);
    remap(DifficultySelectionView);
    remap(Animator);
}

}  // namespace Assets::Scripts::Views
