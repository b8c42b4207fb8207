// The desktop's language from its locale variables.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/DesktopLocale.h"

namespace {

using Engine::DesktopLocale;

TEST(DesktopLocale, NormalizesOneLocaleName) {
    // An encoding after the dot and a modifier after the at sign are cut off, a hyphen becomes an
    // underscore, and case is put right: DE_de gives de_DE. Names that stand for no language, or
    // do not have the form of one, give no value.
    const std::map<std::string, std::optional<std::string>> cases{
        {"", std::nullopt},          {"C", std::nullopt},      {"C.UTF-8", std::nullopt}, {"POSIX", std::nullopt},
        {"de", "de"},                {"de-AT", "de_AT"},       {"de_CH.UTF-8", "de_CH"},  {"en_GB@euro", "en_GB"},
        {"DE_de", "de_DE"},          {"12345", std::nullopt},  {"!!", std::nullopt},      {"english_x1", std::nullopt},
    };
    for (const auto& [locale, expected] : cases) EXPECT_EQ(DesktopLocale::Normalize(locale), expected) << locale;
}

TEST(DesktopLocale, TakesTheVariablesInTheDesktopsOrder) {
    // Replaces the process environment with a map, so the variables of the machine running the
    // test have no influence.
    auto from = [](std::map<std::string, std::string> env) {
        return DesktopLocale::FromEnvironment([&env](std::string_view name) -> std::optional<std::string> {
            auto it = env.find(std::string(name));
            // An unset variable is reported as no value, which is distinct from one set to an
            // empty text.
            if (it == env.end()) return std::nullopt;
            return it->second;
        });
    };
    EXPECT_EQ(from({}), std::nullopt);
    EXPECT_EQ(from({{"LANG", "de_DE.UTF-8"}}), "de_DE");
    // LC_MESSAGES, LC_ALL and LANGUAGE each win over LANG, as this and the next two checks show.
    EXPECT_EQ(from({{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}), "en_US");
    EXPECT_EQ(from({{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}), "en_US");
    EXPECT_EQ(from({{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de_AT:en"}}), "de_AT");
    // C and POSIX name no language and count as unset.
    EXPECT_EQ(from({{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C.UTF-8"}}), "de_DE");
    // LANGUAGE is a list separated by colons: C is skipped and the search goes on to de within the
    // list before LANG is asked.
    EXPECT_EQ(from({{"LANGUAGE", "C:de"}, {"LANG", "en_US"}}), "de");
    EXPECT_EQ(from({{"LANG", "POSIX"}}), std::nullopt);
}

}  // namespace
