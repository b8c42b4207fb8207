#pragma once
// The process-wide text measurer. The SDL back end installs its SDL_ttf
// measurer; until then a fixed-advance measurer serves, so text components
// lay out in tests without fonts.

#include <memory>

#include "platform/ui/ITextMeasurer.h"

namespace Engine {

class TextMeasurer {
public:
    static ITextMeasurer& Current();
    // Replaces the measurer; returns the previous one. Cached text layouts are
    // dropped because they were measured with the old one.
    static std::unique_ptr<ITextMeasurer> Install(std::unique_ptr<ITextMeasurer> measurer);
    // Rises by one on every Install; text components compare it with the value
    // their cached layout was made with.
    static unsigned Generation();
};

}  // namespace Engine
