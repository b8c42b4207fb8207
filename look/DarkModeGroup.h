#pragma once
// Screen elements that take one colour in the light look and another in the
// dark one.

#include <string_view>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace Engine {
class Graphic;
}  // namespace Engine

namespace Crosswords {

class DarkModeGroup final : public Engine::Cloneable<DarkModeGroup> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.DarkModeGroup";

    std::vector<Engine::Graphic*> Items;
    Engine::Color DefaultColor;
    Engine::Color DarkModeColor;

    // Every item in the colour of the look.
    void Apply(bool dark);

    void RemapReferences(const Engine::ObjectRemap& remap) override;
};

}  // namespace Crosswords
