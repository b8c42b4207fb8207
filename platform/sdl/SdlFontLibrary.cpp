/*
 * Hands out font objects for drawing and measuring, all opened from font files held in memory. The
 * constructor only settles a path for each face; the bytes are loaded by ReadFile when Open first
 * needs them. Font keeps drawing fonts in a list ordered by use, with a map from key to list
 * position, and the two must change together. MeasuringFont borrows from that list when the size
 * is there, else resizes one font per face. A face that fails to open takes over the path of face
 * 0.
 */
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

// A failed TTF_Init is logged and construction goes on; the flag keeps the destructor from calling
// TTF_Quit without a matching init.
SdlFontLibrary::SdlFontLibrary(const Requests& requests) {
    if (TTF_Init() != 0)
        Log::Error(std::string("SdlFontLibrary. TTF_Init failed: ") + TTF_GetError());
    else
        _ttfInitialized = true;
    const FontconfigLookup fonts;
    // Face 0 must be handled first, since later faces copy its path. If it was not found either,
    // the copied path is empty and the face cannot be opened.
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

// Fonts must close before TTF_Quit and before the members holding their bytes go away. No handle
// is closed twice: MeasuringFont may return a font from the open list but does not store it in its
// own table.
SdlFontLibrary::~SdlFontLibrary() {
    for (OpenFont& font : _open) TTF_CloseFont(font.Handle);
    for (MeasuringEntry& font : _measuring)
        if (font.Handle) TTF_CloseFont(font.Handle);
    _open.clear();
    _byKey.clear();
    if (_ttfInitialized) TTF_Quit();
}

bool SdlFontLibrary::HasFonts() const { return !_faces[0].Path.empty(); }

const std::string& SdlFontLibrary::PathOf(FontFace face) const { return _faces[static_cast<std::size_t>(face)].Path; }

// Faces with the same path share one buffer, so the file is read and counted once. A failure is
// remembered and not retried or logged again, until Font gives the face the fallback path and
// clears the flag.
bool SdlFontLibrary::ReadFile(std::size_t face) {
    Entry& entry = _faces[face];
    if (entry.Bytes) return true;
    if (entry.Path.empty() || entry.Failed) return false;
    for (const Entry& other : _faces)
        if (other.Bytes && other.Path == entry.Path) {
            entry.Bytes = other.Bytes;
            return true;
        }
    std::size_t size = 0;
    void* data = SDL_LoadFile(entry.Path.c_str(), &size);
    if (!data) {
        Log::Error("SdlFontLibrary. Cannot read " + entry.Path + ": " + SDL_GetError());
        entry.Failed = true;
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    entry.Bytes = std::make_shared<const std::vector<std::uint8_t>>(bytes, bytes + size);
    SDL_free(data);
    ++_filesRead;
    return true;
}

// SDL_RWFromConstMem does not copy, so the bytes must outlive the font. The argument 1 makes
// SDL_ttf close the stream, also when opening fails. Drawing and measuring fonts both come from
// here, so they share the same hinting.
TTF_Font* SdlFontLibrary::Open(std::size_t face, int pixelSize) {
    if (!ReadFile(face)) return nullptr;
    const auto& bytes = *_faces[face].Bytes;
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = memory ? TTF_OpenFontRW(memory, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Error("SdlFontLibrary. Cannot open " + _faces[face].Path + ": " + TTF_GetError());
        _faces[face].Failed = true;
        _faces[face].Bytes.reset();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

std::size_t SdlFontLibrary::IndexOf(FontFace face) {
    const auto index = static_cast<std::size_t>(face);
    return index < FaceCount ? index : 0;
}

TTF_Font* SdlFontLibrary::Font(FontFace face, int pixelSize) {
    const std::size_t index = IndexOf(face);
    // The upper bound also keeps the size within the low 16 bits of the key: face 2 at size 48
    // gives 2 * 65536 + 48 = 131120.
    pixelSize = std::clamp(pixelSize, 1, 2000);
    const std::uint32_t key = KeyOf(index, pixelSize);
    if (auto found = _byKey.find(key); found != _byKey.end()) {
        // Splicing moves the node to the front without invalidating the iterator kept in the map.
        _open.splice(_open.begin(), _open, found->second);
        return found->second->Handle;
    }
    TTF_Font* font = Open(index, pixelSize);
    if (!font) {
        // Face 0 has nothing to fall back to, and stopping here also ends the recursion below
        // after one step.
        if (index == 0 || _faces[0].Path.empty()) return nullptr;
        // Drawn with the fallback face from now on.
        _faces[index].Path = _faces[0].Path;
        _faces[index].Failed = false;
        return Font(FontFace::Regular, pixelSize);
    }
    // Makes room before inserting, so the list never exceeds MaxOpenFonts. The map entry is erased
    // first, while the node holding its key still exists.
    if (_open.size() >= MaxOpenFonts) {
        _byKey.erase(_open.back().Key);
        TTF_CloseFont(_open.back().Handle);
        _open.pop_back();
    }
    _open.push_front(OpenFont{key, font});
    _byKey.emplace(key, _open.begin());
    return font;
}

TTF_Font* SdlFontLibrary::MeasuringFont(FontFace face, int pixelSize) {
    const std::size_t index = IndexOf(face);
    pixelSize = std::clamp(pixelSize, 1, 2000);
    // A borrowed drawing font is not moved to the front, so measuring does not change which font
    // is closed next.
    if (auto found = _byKey.find(KeyOf(index, pixelSize)); found != _byKey.end()) return found->second->Handle;
    MeasuringEntry& measuring = _measuring[index];
    if (measuring.Handle && measuring.PixelSize != pixelSize) {
        // Resizing sets the metrics and shaping as opening at that size does.
        if (TTF_SetFontSize(measuring.Handle, pixelSize) == 0) {
            measuring.PixelSize = pixelSize;
        } else {
            // Clearing the entry lets the block below open a fresh font at the wanted size.
            TTF_CloseFont(measuring.Handle);
            measuring = {};
        }
    }
    if (!measuring.Handle) {
        TTF_Font* font = Open(index, pixelSize);
        // A face that cannot be opened is measured as it is drawn: with the fallback.
        if (!font) return index == 0 ? nullptr : Font(face, pixelSize);
        measuring = {font, pixelSize};
    }
    return measuring.Handle;
}

int SdlFontLibrary::Width(FontFace face, int pixelSize, std::string_view text) {
    TTF_Font* font = MeasuringFont(face, pixelSize);
    if (!font || text.empty()) return 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise; the member buffer
    // is reused between calls.
    _scratch.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, _scratch.c_str(), &w, &h) != 0) return 0;
    return w;
}

int SdlFontLibrary::LineSkip(FontFace face, int pixelSize) {
    TTF_Font* font = MeasuringFont(face, pixelSize);
    // Without a font the pixel size stands in for the line height, so layouts do not collapse to
    // 0.
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

}  // namespace Engine
