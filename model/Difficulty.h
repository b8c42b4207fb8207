/*
 * Defines the three difficulty levels and the table that gives each its name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Assets::Scripts {

enum class Difficulty : std::int32_t { Easy = 0, Normal = 1, Difficult = 2 };

}  // namespace Assets::Scripts

template <>
struct Engine::EnumNames<Assets::Scripts::Difficulty> {
    using E = Assets::Scripts::Difficulty;
    // A new level needs an entry here and a larger array size; the record validator refuses a
    // level without a name.
    static constexpr std::array<std::pair<E, std::string_view>, 3> Values{
        {{E::Easy, "Easy"}, {E::Normal, "Normal"}, {E::Difficult, "Difficult"}}};
};
