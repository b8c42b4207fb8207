/*
 * Defines the two languages and the table that gives each its name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Crosswords {

enum class LanguageEnum : std::int32_t { English = 0, German = 1 };

}  // namespace Crosswords

template <>
struct Engine::EnumNames<Crosswords::LanguageEnum> {
    using E = Crosswords::LanguageEnum;
    // The size is written out, so a third language needs it raised to 3.
    static constexpr std::array<std::pair<E, std::string_view>, 2> Values{{{E::English, "English"}, {E::German, "German"}}};
};
