/*
 * Defines the game enum with explicit values and the table that pairs each value with its text.
 */
#pragma once
// Which of the two games a build is.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Assets::Scripts::Build {

enum class TargetGame : std::int32_t { LumethCrosswords = 0, ZorvikCrosswords = 1 };

}  // namespace Assets::Scripts::Build

template <>
struct Engine::EnumNames<Assets::Scripts::Build::TargetGame> {
    using E = Assets::Scripts::Build::TargetGame;
    // A new enumerator needs its own pair here. Raising only the array size would add an entry of
    // value 0 with an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 2> Values{{{E::LumethCrosswords, "LumethCrosswords"}, {E::ZorvikCrosswords, "ZorvikCrosswords"}}};
};
