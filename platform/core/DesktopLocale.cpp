/*
 * Reduces locale names to a form such as de_DE and picks the first usable one from the
 * environment. Variables are read through a lookup function, so a caller can supply its own
 * values. An empty result from Normalize means the next candidate is tried.
 */
#include "platform/core/DesktopLocale.h"

#include <cctype>
#include <cstdlib>

namespace Engine {
namespace {

bool IsLetters(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::optional<std::string> DesktopLocale::Normalize(std::string_view locale) {
    // Drop the codeset and the modifier: "de_DE.UTF-8@euro" is "de_DE".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t cut = locale.find_first_of("_-");
    std::string_view language = locale.substr(0, cut);
    // The test for npos matters: npos + 1 wraps to 0, and "en" would become its own region.
    std::string_view region = cut == std::string_view::npos ? std::string_view() : locale.substr(cut + 1);
    if (!IsLetters(language) || language.size() > 3) return std::nullopt;
    std::string result;
    for (char c : language) result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The text is lower case by now, so "C" matches too.
    if (result == "c" || result == "posix") return std::nullopt;
    // An unusable region is dropped without rejecting the language: "es_419" gives "es".
    if (IsLetters(region) && region.size() <= 3) {
        result += '_';
        for (char c : region) result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

std::optional<std::string> DesktopLocale::FromEnvironment(const Lookup& lookup) {
    if (auto list = lookup("LANGUAGE")) {
        std::string_view rest(*list);
        // Entries without a usable language are skipped, so "C:de:en" gives "de".
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (auto language = Normalize(rest.substr(0, colon))) return language;
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that names no language ("C", "POSIX") counts as unset.
        if (auto value = lookup(name))
            if (auto language = Normalize(*value)) return language;
    }
    return std::nullopt;
}

std::optional<std::string> DesktopLocale::FromEnvironment() {
    return FromEnvironment([](std::string_view name) -> std::optional<std::string> {
        // The copy supplies the terminating null that getenv needs and a string_view does not
        // promise.
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
}

}  // namespace Engine
