#pragma once
// The language a Linux desktop asks programs to speak, from the environment
// as gettext orders it: the first usable entry of LANGUAGE (a colon list),
// then LC_ALL, LC_MESSAGES, LANG. "C" and "POSIX" name no language and count
// as unset.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DesktopLocale {
public:
    DesktopLocale() = delete;

    // Reads a variable; nothing when it is unset.
    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

    // "de_DE", "de" or "en_GB"; nothing when no variable names a language.
    static std::optional<std::string> FromEnvironment(const Lookup& lookup);
    // The same from this process's environment.
    static std::optional<std::string> FromEnvironment();
    // One locale name ("de_AT.UTF-8@euro", "de-AT", "en") as "de_AT" or "en";
    // nothing for "C", "POSIX", an empty name or anything that is no language.
    static std::optional<std::string> Normalize(std::string_view locale);
};

}  // namespace Engine
