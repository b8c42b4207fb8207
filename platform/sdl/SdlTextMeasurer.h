#pragma once
// The text measurer of the SDL back end: exact SDL_ttf advances (TTF_SizeUTF8).

#include <memory>

#include "platform/sdl/SdlFontLibrary.h"
#include "platform/ui/ITextMeasurer.h"

namespace Engine {

class SdlTextMeasurer final : public ITextMeasurer {
public:
    explicit SdlTextMeasurer(std::shared_ptr<SdlFontLibrary> fonts) : _fonts(std::move(fonts)) {}

    float LineWidth(FontFace face, int size, std::string_view text) override {
        return static_cast<float>(_fonts->Width(face, size, text));
    }
    float LineHeight(FontFace face, int size) override { return static_cast<float>(_fonts->LineSkip(face, size)); }

private:
    std::shared_ptr<SdlFontLibrary> _fonts;
};

}  // namespace Engine
