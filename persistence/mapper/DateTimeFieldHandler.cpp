/*
 * Stores date-times as prefixed decimal text of their binary form and reads them back. Reading
 * passes through the type check, the text parser and the binary decoder, and a value must get
 * through all three. Text that fails in the parser or decoder is reported and yields no value.
 */
#include "persistence/mapper/DateTimeFieldHandler.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

namespace Assets::Plugins::EntityToPlayerPrefs {
namespace {

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<Engine::DateTime> DateTimeFieldHandler::Parse(std::string_view stored) {
    if (stored.starts_with(ValuePrefix)) stored.remove_prefix(ValuePrefix.size());
    // Tested before trimming, so a bare "__dt." is the zero date-time, while the prefix followed
    // only by blanks is rejected below.
    if (stored.empty()) return Engine::DateTime();
    stored = Trim(stored);
    // from_chars accepts a minus sign but no plus sign, so a leading plus is removed first.
    if (stored.starts_with('+')) stored.remove_prefix(1);
    std::int64_t binary = 0;
    const char* end = stored.data() + stored.size();
    auto [last, error] = std::from_chars(stored.data(), end, binary);
    // Parsing must use up the whole text: "12x" stops at the x and is rejected, as is a number too
    // large for 64 bits.
    if (stored.empty() || error != std::errc{} || last != end) return std::nullopt;
    return Engine::DateTime::FromBinary(binary);
}

std::optional<Engine::DateTime> DateTimeFieldHandler::Read(const Engine::IPreferenceStore& store,
                                                           std::string_view key) const {
    if (!CheckType("DateTimeFieldHandler", store, key, Engine::PreferenceType::String)) return std::nullopt;
    const std::string stored = store.GetString(key);
    if (auto value = Parse(stored)) return value;
    ReportDamaged("DateTimeFieldHandler", key, "\"" + stored + "\" is not a date-time");
    return std::nullopt;
}

void DateTimeFieldHandler::Write(Engine::IPreferenceStore& store, std::string_view key,
                                 const Engine::DateTime& value) const {
    std::string text(ValuePrefix);
    // Local values set the top bit, so their text is a negative number.
    text += std::to_string(value.ToBinary());
    store.SetString(key, text);
}

}  // namespace Assets::Plugins::EntityToPlayerPrefs
