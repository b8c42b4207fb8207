#pragma once
// The what's-new popup of ZorvikCrosswords in one of two variants: the one
// that offers to switch the game's dark look off (the device is dark), and the
// one that points to the new design settings in the options. Its toggle is
// the same setting as the options' dark-mode switch.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "screens/ViewBase.h"

namespace Assets::Scripts::Views {

class NewVersionPopupView final : public Engine::Cloneable<NewVersionPopupView, ViewBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.NewVersionPopupView";

    // Editor values: the two variants' contents and the toggle's two faces.
    Engine::GameObject* NewDesignInOptionsState = nullptr;
    Engine::GameObject* DisableDarkModeState = nullptr;
    Engine::GameObject* DisableDarkModeOnToOffButton = nullptr;
    Engine::GameObject* DisableDarkModeOffToOnButton = nullptr;

    void ShowDarkModeState();
    void ShowOptionsState();
    void OnShow() override;
    // The toggle: stores the setting, refreshes and announces IsDisableDarkModeChanged.
    void OnDisableDarkModeValueChanged(bool newValue);
    // The close control.
    void OnClose() { Hide(); }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

private:
    void Refresh();
};

}  // namespace Assets::Scripts::Views
