#pragma once
// The main menu, the start view: it leads to the difficulty selection, the
// options and the history screen. LumethCrosswords plays an intro the first
// time the menu shows; the back key sends the application to the background.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "screens/ViewBase.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Assets::Scripts::Views {

class MenuView final : public Engine::Cloneable<MenuView, ViewBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.MenuView";

    // Editor values. The history field keeps the spelling of the scene's field.
    ViewBase* OptionsView = nullptr;
    ViewBase* Historyview = nullptr;
    ViewBase* DifficultySelectionView = nullptr;
    // The intro animation with its boolean parameter "Done" (LumethCrosswords).
    Engine::Animator* Animator = nullptr;

    void OnStart();
    void OnOptions();
    void OnHistory();
    void OnBackKey() override;
    void OnShow() override;
    void OnHide() override;

    bool IsAnimationDone() const { return _isAnimationDone; }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

private:
    bool _isAnimationDone = false;
};

}  // namespace Assets::Scripts::Views
