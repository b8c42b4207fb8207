#pragma once
// The font files behind each FontFace, found through fontconfig by family name
// (FontconfigLookup), opened once with SDL_ttf and resized per call
// (TTF_SetFontSize). A face whose family is not installed is logged as an error
// naming the family and drawn with the Regular face (DejaVu Sans), the fallback;
// without that one, nothing can be measured or drawn.

#include <SDL_ttf.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/sdl/FontRequest.h"
#include "platform/ui/FontFace.h"

namespace Engine {

class SdlFontLibrary {
public:
    static constexpr std::size_t FaceCount = 5;
    // The family of each FontFace, in the enumeration's order; the first is the fallback.
    using Requests = std::array<FontRequest, FaceCount>;
    static Requests DefaultRequests();

    explicit SdlFontLibrary(const Requests& requests = DefaultRequests());
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // The face at a pixel size, or nullptr when no font file could be opened.
    TTF_Font* Font(FontFace face, int pixelSize);
    const std::string& PathOf(FontFace face) const;
    bool HasFonts() const;

    int Width(FontFace face, int pixelSize, std::string_view text);
    int LineSkip(FontFace face, int pixelSize);

private:
    struct Entry {
        std::string Path;
        TTF_Font* Handle = nullptr;
        int Size = 0;
    };
    std::array<Entry, FaceCount> _faces;
    std::string _scratch;
    bool _ttfInitialized = false;
};

}  // namespace Engine
