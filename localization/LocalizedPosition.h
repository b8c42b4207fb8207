#pragma once
// An element placed differently per language: one local position per enabled
// language, in the localization service's order.

#include <string_view>
#include <vector>

#include "localization/LocalizedComponent.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Vector2.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Assets::Scripts::Localization {

class LocalizedPosition final : public Engine::Cloneable<LocalizedPosition, LocalizedComponent> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Localization.LocalizedPosition";

    Engine::RectTransform* RectTransform = nullptr;
    std::vector<Engine::Vector2> Positions;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Apply(std::size_t languageIndex) override;
};

}  // namespace Assets::Scripts::Localization
