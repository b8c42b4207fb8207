#pragma once
// The font files behind each FontFace, opened once with SDL_ttf and resized
// per call (TTF_SetFontSize). A face whose file is missing uses the fallback
// (DejaVu Sans); with no font file at all, nothing can be measured or drawn.

#include <SDL_ttf.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/ui/FontFace.h"

namespace Engine {

class SdlFontLibrary {
public:
    // Looks for the files under fontDir first (if given), then in Debian's font folders.
    explicit SdlFontLibrary(std::string fontDir = {});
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
    static constexpr std::size_t FaceCount = 5;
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
