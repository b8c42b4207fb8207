/*
 * Puts the current language's picture on every listed image, passing over empty slots.
 */
#include "localization/LocalizedImages.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace Assets::Scripts::Localization {

void LocalizedImages::Apply(std::size_t languageIndex) {
    // Checked once before the loop, so the images change together or not at all: with two
    // pictures, index 2 only logs a warning.
    if (languageIndex >= LocalizationSprites.size()) {
        Engine::Log::Warning("LocalizedImages. '" + GetGameObject()->Name() + "' has no picture for language " +
                             std::to_string(languageIndex) + ".");
        return;
    }
    for (Engine::Image* image : ImagesToLocalize)
        if (image != nullptr) image->SetSprite(LocalizationSprites[languageIndex]);
}

void LocalizedImages::RemapReferences(const Engine::ObjectRemap& remap) { remap(ImagesToLocalize); }

}  // namespace Assets::Scripts::Localization
