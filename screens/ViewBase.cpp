/*
 * Visibility lives only in the active flag of Content, which Show and Hide set and IsActive reads
 * back. Show runs the view's own hook before it tells the listeners of OnShown and then the global
 * event, so they find the contents refreshed.
 */
#include "screens/ViewBase.h"

#include "frame/MetagameEvents.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRemap.h"
#include "platform/ui/ApplicationControl.h"

namespace Assets::Scripts::Views {

ViewBase::ViewBase(const ViewBase& other) : ManagerBase(other), Content(other.Content), ViewName(other.ViewName) {}

bool ViewBase::IsActive() const { return Content != nullptr && Content->ActiveSelf(); }

void ViewBase::Show() {
    // A view without content still runs its hook and is announced as shown.
    if (Content != nullptr)
        Content->SetActive(true);
    else
        Engine::Log::Warning("ViewBase. The view " + GetGameObject()->Name() + " has no content to show.");
    OnShow();
    if (OnShown.ListenerCount() > 0) OnShown.Invoke(this);
    ::Crosswords::MetagameEvents::ViewShown.Publish(this);
}

void ViewBase::Hide() {
    // Comes before the hook, so IsActive is already false inside OnHide.
    if (Content != nullptr) Content->SetActive(false);
    OnHide();
}

// This view is hidden even when `other` is null, which leaves nothing shown in its place.
void ViewBase::SwitchTo(ViewBase* other) {
    Hide();
    if (other != nullptr)
        other->Show();
    else
        Engine::Log::Warning("ViewBase. " + GetGameObject()->Name() + " has no view to switch to.");
}

void ViewBase::OnBackKey() { Engine::Log::Info("OnBackKey is not implemented for View: " + GetGameObject()->Name()); }

void ViewBase::AndroidMoveGameToBack() { Engine::ApplicationControl::MoveToBackground(); }

void ViewBase::RemapReferences(const Engine::ObjectRemap& remap) { remap(Content); }

}  // namespace Assets::Scripts::Views
