#include "platform/sdl/SdlFontLibrary.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/sdl/FontconfigLookup.h"

namespace Engine {

SdlFontLibrary::Requests SdlFontLibrary::DefaultRequests() {
    using Weight = FontRequest::Weight;
    return {FontRequest{"DejaVu Sans", Weight::Regular}, FontRequest{"Inter", Weight::Light},
            FontRequest{"Inter", Weight::SemiBold}, FontRequest{"Comic Neue", Weight::Regular},
            FontRequest{"Comic Neue", Weight::Bold}};
}

SdlFontLibrary::SdlFontLibrary(const Requests& requests) {
    if (TTF_Init() != 0)
        Log::Error(std::string("SdlFontLibrary. TTF_Init failed: ") + TTF_GetError());
    else
        _ttfInitialized = true;
    const FontconfigLookup fonts;
    for (std::size_t i = 0; i < FaceCount; ++i) {
        auto file = fonts.Find(requests[i]);
        const std::string face(FontFaceName(static_cast<FontFace>(i)));
        if (file) {
            _faces[i].Path = file.Value();
        } else if (i == 0) {
            Log::Error("SdlFontLibrary. " + file.Error() + " It is the fallback face (" + face +
                       "): texts are not drawn.");
        } else {
            Log::Error("SdlFontLibrary. " + file.Error() + " The " + face + " face is drawn with the fallback '" +
                       requests[0].Family + "'.");
            _faces[i].Path = _faces[0].Path;
        }
    }
}

SdlFontLibrary::~SdlFontLibrary() {
    for (auto& entry : _faces)
        if (entry.Handle) TTF_CloseFont(entry.Handle);
    if (_ttfInitialized) TTF_Quit();
}

bool SdlFontLibrary::HasFonts() const { return !_faces[0].Path.empty(); }

const std::string& SdlFontLibrary::PathOf(FontFace face) const { return _faces[static_cast<std::size_t>(face)].Path; }

TTF_Font* SdlFontLibrary::Font(FontFace face, int pixelSize) {
    auto index = static_cast<std::size_t>(face);
    if (index >= FaceCount) index = 0;
    Entry& entry = _faces[index];
    pixelSize = std::clamp(pixelSize, 1, 2000);
    if (!entry.Handle) {
        if (entry.Path.empty()) return nullptr;
        entry.Handle = TTF_OpenFont(entry.Path.c_str(), pixelSize);
        if (!entry.Handle) {
            Log::Error("SdlFontLibrary. Cannot open " + entry.Path + ": " + TTF_GetError());
            entry.Path = index == 0 ? std::string() : _faces[0].Path;
            return entry.Path.empty() ? nullptr : Font(face, pixelSize);
        }
        TTF_SetFontHinting(entry.Handle, TTF_HINTING_LIGHT);
        entry.Size = pixelSize;
    } else if (entry.Size != pixelSize) {
        TTF_SetFontSize(entry.Handle, pixelSize);
        entry.Size = pixelSize;
    }
    return entry.Handle;
}

int SdlFontLibrary::Width(FontFace face, int pixelSize, std::string_view text) {
    TTF_Font* font = Font(face, pixelSize);
    if (!font || text.empty()) return 0;
    _scratch.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, _scratch.c_str(), &w, &h) != 0) return 0;
    return w;
}

int SdlFontLibrary::LineSkip(FontFace face, int pixelSize) {
    TTF_Font* font = Font(face, pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

}  // namespace Engine
