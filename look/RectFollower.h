#pragma once
// Keeps its object's rectangle on another object's rectangle, in every frame
// after the layout has changed: a clipped area on one canvas that must match
// an area on another (the grid lines over the grid's window). Both canvases
// cover the whole screen.

#include <string_view>

#include "platform/core/GameObject.h"  // before Cloneable.h (include order of the core)
#include "platform/core/Cloneable.h"
#include "platform/core/RectTransform.h"

namespace Crosswords {

class RectFollower final : public Engine::Cloneable<RectFollower> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.RectFollower";

    Engine::RectTransform* Target = nullptr;

    // Moves the rectangle onto the target's now.
    void Follow();
    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
};

}  // namespace Crosswords
