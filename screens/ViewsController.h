#pragma once
// Collects the views of a scene, hides them at start, shows the start view and
// hands the device back key (Escape) to the first visible view of its list.
//
// The list is made once, before the first frame: every view in the
// controller's own subtree whose object is active then, in hierarchy order,
// and last the gameplay view, which lives outside the subtree. Views created
// later, or outside the subtree, never receive the back key.

#include <string_view>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts::Views {

class ViewBase;

class ViewsController final : public Engine::Cloneable<ViewsController> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.ViewsController";

    ViewsController() = default;
    // A copy keeps the editor values; it collects its own list when it starts.
    ViewsController(const ViewsController& other);

    // Editor values: the view shown at start, and the gameplay view (may be empty).
    ViewBase* StartView = nullptr;
    ViewBase* GameplayView = nullptr;

    // The views that receive the back key, in priority order (empty before start).
    const std::vector<ViewBase*>& Views() const { return _views; }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<ViewBase*> _views;
};

}  // namespace Assets::Scripts::Views
