/*
 * Turns booleans into prefixed text entries and back. Reading checks the entry's type, fetches the
 * text and parses it; text that does not parse is reported and yields no value. Writing uses one
 * fixed spelling, while parsing is more lenient.
 */
#include "persistence/mapper/BoolFieldHandler.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Assets::Plugins::EntityToPlayerPrefs {
namespace {

// The cast matters because isspace is undefined for negative char values. A NUL character counts
// as blank too.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '\0'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Passing both end iterators makes texts of different length unequal, so "Tru" does not match
    // "True".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<bool> BoolFieldHandler::Parse(std::string_view stored) {
    // The prefix goes before the blanks: "__bool. true " gives true, but a blank ahead of the
    // prefix keeps it in place and the text is rejected.
    if (stored.starts_with(ValuePrefix)) stored.remove_prefix(ValuePrefix.size());
    stored = Trim(stored);
    if (EqualsIgnoreCase(stored, "True")) return true;
    if (EqualsIgnoreCase(stored, "False")) return false;
    return std::nullopt;
}

std::optional<bool> BoolFieldHandler::Read(const Engine::IPreferenceStore& store, std::string_view key) const {
    if (!CheckType("BoolFieldHandler", store, key, Engine::PreferenceType::String)) return std::nullopt;
    const std::string stored = store.GetString(key);
    if (auto value = Parse(stored)) return value;
    ReportDamaged("BoolFieldHandler", key, "\"" + stored + "\" is not a boolean");
    return std::nullopt;
}

void BoolFieldHandler::Write(Engine::IPreferenceStore& store, std::string_view key, const bool& value) const {
    std::string text(ValuePrefix);
    text += value ? "True" : "False";
    store.SetString(key, text);
}

}  // namespace Assets::Plugins::EntityToPlayerPrefs
