#include "platform/sdl/SdlFontLibrary.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"

namespace Engine {
namespace {

constexpr const char* FallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::array<const char*, 5> FileNames() {
    return {"DejaVuSans.ttf", "Inter-Light.otf", "Inter-SemiBold.otf", "ComicNeue-Regular.otf",
            "ComicNeue-Bold.otf"};
}

std::array<const char*, 5> SystemPaths() {
    return {FallbackFile, "/usr/share/fonts/opentype/inter/Inter-Light.otf",
            "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
            "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
            "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"};
}

}  // namespace

SdlFontLibrary::SdlFontLibrary(std::string fontDir) {
    if (TTF_Init() != 0)
        Log::Error(std::string("SdlFontLibrary. TTF_Init failed: ") + TTF_GetError());
    else
        _ttfInitialized = true;
    auto names = FileNames();
    auto system = SystemPaths();
    for (std::size_t i = 0; i < FaceCount; ++i) {
        std::error_code error;
        std::filesystem::path local = fontDir.empty() ? std::filesystem::path() : std::filesystem::path(fontDir) / names[i];
        if (!fontDir.empty() && std::filesystem::exists(local, error))
            _faces[i].Path = local.string();
        else if (std::filesystem::exists(system[i], error))
            _faces[i].Path = system[i];
    }
    for (std::size_t i = 1; i < FaceCount; ++i) {
        if (_faces[i].Path.empty()) {
            Log::Warning(std::string("SdlFontLibrary. Font file missing for ") +
                         std::string(FontFaceName(static_cast<FontFace>(i))) + ", using the fallback.");
            _faces[i].Path = _faces[0].Path;
        }
    }
    if (_faces[0].Path.empty()) Log::Error("SdlFontLibrary. No fallback font found: texts are not drawn.");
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
