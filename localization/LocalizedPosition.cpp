/*
 * Moves an element to the position listed for the current language; without a target it does
 * nothing.
 */
#include "localization/LocalizedPosition.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"

namespace Assets::Scripts::Localization {

void LocalizedPosition::Apply(std::size_t languageIndex) {
    if (RectTransform == nullptr) return;
    // With two positions, index 2 logs a warning and the element stays where it is.
    if (languageIndex >= Positions.size()) {
        Engine::Log::Warning("LocalizedPosition. '" + GetGameObject()->Name() + "' has no position for language " +
                             std::to_string(languageIndex) + ".");
        return;
    }
    // Positions are two-dimensional, so depth is set to 0 each time.
    RectTransform->SetLocalPosition({Positions[languageIndex].x, Positions[languageIndex].y, 0.0f});
}

void LocalizedPosition::RemapReferences(const Engine::ObjectRemap& remap) { remap(RectTransform); }

}  // namespace Assets::Scripts::Localization
