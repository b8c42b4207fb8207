#pragma once
// Keeps its object at most MaxWidth canvas units wide, taking the width off
// both sides evenly (the pivot is expected in the middle): cards and texts of
// the menus stay a readable width in a wide window or on a tablet, and keep
// their authored margins on a phone.

#include <optional>
#include <string_view>

#include "platform/core/GameObject.h"  // before Cloneable.h (include order of the core)
#include "platform/core/Cloneable.h"

namespace Crosswords {

class WidthLimit final : public Engine::Cloneable<WidthLimit> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.WidthLimit";

    float MaxWidth = 1200.0f;

    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    // The size delta as authored, taken on the first Apply.
    std::optional<float> _authoredDelta;
};

}  // namespace Crosswords
