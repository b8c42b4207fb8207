/*
 * Start builds the list of views and brings the scene to its first screen; Update then searches
 * that list whenever Escape is released.
 */
#include "screens/ViewsController.h"

#include "platform/core/Log.h"
#include "platform/core/ObjectRemap.h"
#include "platform/ui/Input.h"
#include "screens/ViewBase.h"

namespace Assets::Scripts::Views {

// The list is left out because its pointers would lead to the original's views.
ViewsController::ViewsController(const ViewsController& other)
    : Engine::Cloneable<ViewsController>(other), StartView(other.StartView), GameplayView(other.GameplayView) {}

void ViewsController::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(StartView);
    remap(GameplayView);
}

void ViewsController::Start() {
    _views = GetGameObject()->GetComponentsInChildren<ViewBase>();
    // Added last, so an open view of the subtree gets the back key before the gameplay view.
    if (GameplayView != nullptr) _views.push_back(GameplayView);

    // Straight to the content: the views hidden here get no OnHide.
    for (ViewBase* view : _views)
        if (view->Content != nullptr) view->Content->SetActive(false);

    if (StartView != nullptr)
        StartView->Show();
    else
        Engine::Log::Warning("ViewsController. No start view is set.");
}

void ViewsController::Update() {
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) return;
    for (ViewBase* view : _views) {
        if (!view->IsActive()) continue;
        // The return must follow at once: OnBackKey may show a view further down the list, which
        // would then receive the same key press.
        view->OnBackKey();
        return;
    }
}

}  // namespace Assets::Scripts::Views
