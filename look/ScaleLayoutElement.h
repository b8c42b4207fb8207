#pragma once
// Marks a screen element whose scale follows the popup scale of the layout in
// force (1 vertical, the screen's width / height horizontal).

#include <string_view>

#include "platform/core/GameObject.h"  // before Cloneable.h (include order of the core)
#include "platform/core/Cloneable.h"

namespace Crosswords {

class ScaleLayoutElement final : public Engine::Cloneable<ScaleLayoutElement> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.ScaleLayoutElement";
};

}  // namespace Crosswords
