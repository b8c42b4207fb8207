/*
 * Resolves a family name and weight to a font file path through fontconfig. Find builds a pattern
 * from the request, lets fontconfig pick its nearest font, and then accepts that font only if
 * HasFamily finds the requested name on it. The configuration is loaded once in the constructor
 * and used by each Find call; if loading failed, Find reports that as a failure.
 */
#include "platform/sdl/FontconfigLookup.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Engine {
namespace {

int FontconfigWeight(FontRequest::Weight weight) {
    switch (weight) {
        case FontRequest::Weight::Light: return FC_WEIGHT_LIGHT;
        case FontRequest::Weight::Regular: return FC_WEIGHT_REGULAR;
        case FontRequest::Weight::SemiBold: return FC_WEIGHT_DEMIBOLD;
        case FontRequest::Weight::Bold: return FC_WEIGHT_BOLD;
    }
    // Reached only by a value outside the enumeration.
    return FC_WEIGHT_REGULAR;
}

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for negative values, which a plain char
               // can hold for bytes above 127.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Every family name the matched font answers to ("Inter", "Inter Light").
bool HasFamily(FcPattern* font, const std::string& family) {
    // The returned name points into the pattern, so it is neither freed nor kept here.
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (SameName(reinterpret_cast<const char*>(name), family)) return true;
    return false;
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

FontconfigLookup::FontconfigLookup() : _config(FcInitLoadConfigAndFonts()) {}

FontconfigLookup::~FontconfigLookup() {
    if (_config) FcConfigDestroy(_config);
}

LoadResult<std::string> FontconfigLookup::Find(const FontRequest& request) const {
    const std::string label = "Font family '" + request.Family + "'";
    if (!_config) return LoadResult<std::string>::Failure(label + " not looked up: fontconfig could not load its configuration.");
    if (request.Family.empty()) return LoadResult<std::string>::Failure("No font family named.");
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.Family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FontconfigWeight(request.Thickness));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Fontconfig expects both substitutions before the match: first the rules of the
    // configuration, then defaults for properties still unset.
    FcConfigSubstitute(_config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern font(FcFontMatch(_config, pattern.get(), &result));
    // Aliases are refused too: a request for "sans-serif" matches some real font, but that font
    // does not carry the name, so the result is a failure.
    if (!font || !HasFamily(font.get(), request.Family))
        return LoadResult<std::string>::Failure(label + " is not installed (fontconfig knows no font of that family).");
    FcChar8* file = nullptr;
    if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return LoadResult<std::string>::Failure(label + " has no font file in fontconfig's answer.");
    // The path belongs to `font`, which is destroyed on return, so it leaves as a std::string.
    return LoadResult<std::string>::Success(reinterpret_cast<const char*>(file));
}

}  // namespace Engine
