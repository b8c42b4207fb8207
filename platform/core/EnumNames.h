#pragma once
// Names of enumeration values, for messages, stored values and ids.
// Specialise EnumNames<E> beside the enumeration:
//     template <> struct Engine::EnumNames<Difficulty> {
//         static constexpr std::array<std::pair<Difficulty, std::string_view>, 3> Values{...};
//     };

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::Values; };

// The name of a value, or nothing for a value without a name.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::Values)
        if (v == value) return name;
    return std::nullopt;
}

// The name of a value, or its number for a value without a name.
template <NamedEnum E>
std::string EnumToString(E value) {
    if (auto name = EnumName(value)) return std::string(*name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// A value by its exact (case-sensitive) name; a decimal number is accepted too.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [v, name] : EnumNames<E>::Values)
        if (name == text) return v;
    std::underlying_type_t<E> number{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc{} && end == text.data() + text.size() && !text.empty()) return static_cast<E>(number);
    return std::nullopt;
}

}  // namespace Engine
