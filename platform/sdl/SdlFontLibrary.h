#pragma once
// The font files behind each FontFace, found through fontconfig by family name
// (FontconfigLookup). Each file is read into memory once, on the first use of
// its face, and every size of a face is a font object of its own, opened from
// that memory, so that a size keeps its glyph cache however the sizes alternate.
// At most MaxOpenFonts objects stay open; the one used least recently closes
// first. Measuring does not add to them: a size that is not open for drawing is
// measured with one font object per face that is resized to each size asked for
// (the fitting of text sizes tries many sizes and draws one), so sizes that are
// only tried keep no font object, glyph cache and shaping tables of their own. A face whose family is not installed is logged as an error naming the
// family and drawn with the Regular face (DejaVu Sans), the fallback; without
// that one, nothing can be measured or drawn.

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // The same metrics for measuring: the open font of that size if there is one,
    // else the face's measuring font at that size. Valid until the next call.
    TTF_Font* MeasuringFont(FontFace face, int pixelSize);
    const std::string& PathOf(FontFace face) const;
    bool HasFonts() const;

    int Width(FontFace face, int pixelSize, std::string_view text);
    int LineSkip(FontFace face, int pixelSize);

    static constexpr std::size_t MaxOpenFonts = 64;
    // Font objects open for drawing now, and font files read (for tests and benchmarks).
    std::size_t OpenFonts() const { return _open.size(); }
    std::size_t FilesRead() const { return _filesRead; }

private:
    struct Entry {
        std::string Path;
        std::shared_ptr<const std::vector<std::uint8_t>> Bytes;  // the file, shared by faces on one file
        bool Failed = false;
    };
    struct OpenFont {
        std::uint32_t Key = 0;
        TTF_Font* Handle = nullptr;
    };
    struct MeasuringEntry {
        TTF_Font* Handle = nullptr;
        int PixelSize = 0;
    };
    static std::uint32_t KeyOf(std::size_t face, int pixelSize) {
        return static_cast<std::uint32_t>(face) << 16 | static_cast<std::uint32_t>(pixelSize);
    }
    bool ReadFile(std::size_t face);
    TTF_Font* Open(std::size_t face, int pixelSize);

    static std::size_t IndexOf(FontFace face);

    std::array<Entry, FaceCount> _faces;
    std::array<MeasuringEntry, FaceCount> _measuring;
    std::list<OpenFont> _open;  // most recently used first
    std::unordered_map<std::uint32_t, std::list<OpenFont>::iterator> _byKey;
    std::size_t _filesRead = 0;
    std::string _scratch;
    bool _ttfInitialized = false;
};

}  // namespace Engine
