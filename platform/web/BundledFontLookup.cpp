// The browser build's answer to platform/sdl's font lookup: the page bundles
// the font files of the families the game asks for under /fonts (web.sh puts
// them into the game's data package), so a family and weight map to a file
// name, and a family the page does not bundle is an error naming it.

#include <array>
#include <filesystem>
#include <string_view>

#include "platform/sdl/FontconfigLookup.h"

namespace Engine {
namespace {

struct BundledFont {
    std::string_view Family;
    FontRequest::Weight Thickness;
    std::string_view File;
};

constexpr std::string_view Folder = "/fonts/";

constexpr std::array<BundledFont, 5> Fonts{{
    {"DejaVu Sans", FontRequest::Weight::Regular, "DejaVuSans.ttf"},
    {"Inter", FontRequest::Weight::Light, "Inter-Light.otf"},
    {"Inter", FontRequest::Weight::SemiBold, "Inter-SemiBold.otf"},
    {"Comic Neue", FontRequest::Weight::Regular, "ComicNeue-Regular.otf"},
    {"Comic Neue", FontRequest::Weight::Bold, "ComicNeue-Bold.otf"},
}};

}  // namespace

FontconfigLookup::FontconfigLookup() = default;
FontconfigLookup::~FontconfigLookup() = default;

LoadResult<std::string> FontconfigLookup::Find(const FontRequest& request) const {
    const BundledFont* nearest = nullptr;
    for (const auto& font : Fonts) {
        if (font.Family != request.Family) continue;
        if (font.Thickness == request.Thickness) {
            nearest = &font;
            break;
        }
        if (!nearest) nearest = &font;
    }
    if (!nearest)
        return LoadResult<std::string>::Failure("The font family '" + request.Family + "' is not bundled with the page.");
    std::string path = std::string(Folder) + std::string(nearest->File);
    std::error_code failure;
    if (!std::filesystem::exists(path, failure))
        return LoadResult<std::string>::Failure("The font file " + path + " of '" + request.Family +
                                                "' is missing from the page's data.");
    return LoadResult<std::string>::Success(std::move(path));
}

}  // namespace Engine
