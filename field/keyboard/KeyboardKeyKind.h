/*
 * Defines the actions a key can stand for and pairs each with its text name, which lets the
 * engine's enum helpers work with them.
 */
#pragma once
// Which keyboard handler a key calls.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Assets::Scripts {

// KeyboardKey::Send switches over these without a default case, so a new kind needs a case there
// or its key sends nothing.
enum class KeyboardKeyKind : std::int32_t { Letter = 0, Back = 1, Rotate = 2, NextJump = 3, PreviousJump = 4 };

}  // namespace Assets::Scripts

template <>
struct Engine::EnumNames<Assets::Scripts::KeyboardKeyKind> {
    using E = Assets::Scripts::KeyboardKeyKind;
    // The array size must grow with the enumeration; a slot left unfilled would become a second
    // Letter entry with an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 5> Values{{{E::Letter, "Letter"},
                                                                           {E::Back, "Back"},
                                                                           {E::Rotate, "Rotate"},
                                                                           {E::NextJump, "NextJump"},
                                                                           {E::PreviousJump, "PreviousJump"}}};
};
