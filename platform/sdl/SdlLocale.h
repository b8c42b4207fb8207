#pragma once
// The system language from SDL's preferred locales (LANG, then LANGUAGE).

#include <optional>
#include <string>

namespace Engine {

class SdlLocale {
public:
    // The first preferred locale as "de" or "de_DE"; empty when SDL reports
    // none or only the "C"/"POSIX" locale.
    static std::optional<std::string> SystemLanguage();
    // Normalises one locale as SDL reports it; empty for "C", "POSIX" and blanks.
    static std::optional<std::string> Normalize(const char* language, const char* country);
};

}  // namespace Engine
