#pragma once
// Images that show one picture per language (the same for all of them), in
// the localization service's order of languages.

#include <string_view>
#include <vector>

#include "localization/LocalizedComponent.h"
#include "platform/core/Cloneable.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Assets::Scripts::Localization {

class LocalizedImages final : public Engine::Cloneable<LocalizedImages, LocalizedComponent> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Localization.LocalizedImages";

    std::vector<Engine::Image*> ImagesToLocalize;
    std::vector<Engine::Sprite*> LocalizationSprites;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Apply(std::size_t languageIndex) override;
};

}  // namespace Assets::Scripts::Localization
