/*
 * Shows the popup in one of two variants and handles its dark-mode toggle. The contents are
 * switched before Show is called, and OnShow sets the toggle's faces from the game state. A new
 * toggle value is stored, shown by Refresh and then published.
 */
#include "screens/NewVersionPopupView.h"

#include "frame/MetagameEvents.h"
#include "persistence/GameState.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRemap.h"

namespace Assets::Scripts::Views {
namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

void NewVersionPopupView::ShowDarkModeState() {
    SetActive(NewDesignInOptionsState, false);
    SetActive(DisableDarkModeState, true);
    Show();
}

void NewVersionPopupView::ShowOptionsState() {
    SetActive(NewDesignInOptionsState, true);
    SetActive(DisableDarkModeState, false);
    Show();
}

void NewVersionPopupView::OnShow() { Refresh(); }

void NewVersionPopupView::OnDisableDarkModeValueChanged(bool newValue) {
    GameState().IsDisableDarkMode = newValue;
    GameState().Save();
    Refresh();
    // Published last, so a listener that reads the game state finds the new value.
    Crosswords::MetagameEvents::IsDisableDarkModeChanged.Publish();
}

void NewVersionPopupView::Refresh() {
    const bool disabled = GameState().IsDisableDarkMode;
    // Just one face is active: on-to-off while the setting is on, which means that dark mode is
    // disabled.
    SetActive(DisableDarkModeOnToOffButton, disabled);
    SetActive(DisableDarkModeOffToOnButton, !disabled);
}

void NewVersionPopupView::RemapReferences(const Engine::ObjectRemap& remap) {
    ViewBase::RemapReferences(remap);
    remap(NewDesignInOptionsState);
    remap(DisableDarkModeState);
    remap(DisableDarkModeOnToOffButton);
    remap(DisableDarkModeOffToOnButton);
}

}  // namespace Assets::Scripts::Views
