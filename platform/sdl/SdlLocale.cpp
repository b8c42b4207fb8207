/*
 * Turns the locales SDL reports into one language tag. The list is walked in SDL's order and the
 * first entry the normaliser accepts wins, so a leading "C" entry does not hide a real language
 * behind it.
 */
#include "platform/sdl/SdlLocale.h"

#include <SDL.h>

#include <cctype>

namespace Engine {

std::optional<std::string> SdlLocale::Normalize(const char* language, const char* country) {
    if (!language || !*language) return std::nullopt;
    std::string lang(language);
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lang == "c" || lang == "posix") return std::nullopt;
    for (char c : lang)
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    if (country && *country) {
        std::string region(country);
        for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return lang + "_" + region;
    }
    return lang;
}

std::optional<std::string> SdlLocale::SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return std::nullopt;
    std::optional<std::string> result;
    // SDL ends the array with an entry whose language is null.
    for (SDL_Locale* l = locales; l->language; ++l) {
        result = Normalize(l->language, l->country);
        if (result) break;
    }
    SDL_free(locales);
    return result;
}

}  // namespace Engine
