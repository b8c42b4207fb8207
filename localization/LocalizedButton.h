#pragma once
// A button whose pictures differ by language: one normal and one pressed
// picture per enabled language, in the localization service's order.

#include <string_view>
#include <vector>

#include "localization/LocalizedComponent.h"
#include "platform/core/Cloneable.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

namespace Assets::Scripts::Localization {

class LocalizedButton final : public Engine::Cloneable<LocalizedButton, LocalizedComponent> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Localization.LocalizedButton";

    Engine::Button* Button = nullptr;
    std::vector<Engine::Sprite*> DefaultSprites;
    std::vector<Engine::Sprite*> PressedSprites;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Apply(std::size_t languageIndex) override;
};

}  // namespace Assets::Scripts::Localization
