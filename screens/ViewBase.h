#pragma once
// The base of every screen and popup. A view owns one content object in the
// scene and is shown exactly while that object is active. Views switch to one
// another directly; there is no stack of screens. Every show is announced on
// ViewShown.

#include <string>
#include <string_view>

#include "frame/ManagerBase.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiEvent.h"

namespace Assets::Scripts::Views {

class ViewBase : public Managers::ManagerBase {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.ViewBase";

    // Editor values: the object that holds the view's visuals, and the screen
    // name reported when the view is shown.
    Engine::GameObject* Content = nullptr;
    std::string ViewName;

    // Fired after every show, with the view as sender.
    Engine::UiEvent<ViewBase*> OnShown;

    // Whether Content is active (its own flag, not its visibility in the hierarchy).
    bool IsActive() const;

    // Activates Content, runs OnShow, fires OnShown and publishes ViewShown.
    // Showing a visible view does all of it again.
    void Show();
    // Deactivates Content, then runs OnHide.
    void Hide();
    // Hide() on this view, then Show() on `other`.
    void SwitchTo(ViewBase* other);

    // Screens refresh their contents here; nothing by default.
    virtual void OnShow() {}
    virtual void OnHide() {}
    // By default only writes "OnBackKey is not implemented for View: <object name>".
    virtual void OnBackKey();

    // Sends the whole application to the background without closing it.
    void AndroidMoveGameToBack();

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    ViewBase() = default;
    // A copy takes the editor values, not the handlers of OnShown.
    ViewBase(const ViewBase& other);
};

}  // namespace Assets::Scripts::Views
