/*
 * Numbers the easing curves and pairs each with its text. A new curve needs an enumerator, a row
 * in Values and a case in EaseFunctions::Get, which throws for values it does not list.
 */
#pragma once
// The easing curves a tween can follow (names are used in messages and assets).

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Tweens {

enum class Ease : std::int32_t {
    Linear = 0,
    BackIn = 1,
    BackOut = 2,
    BackInOut = 3,
    CircIn = 4,
    CircOut = 5,
    CircInOut = 6,
    CubicIn = 7,
    CubicOut = 8,
    CubicInOut = 9,
};

}  // namespace Tweens

template <>
struct Engine::EnumNames<Tweens::Ease> {
    using E = Tweens::Ease;
    // The size must grow with each new row: too many rows do not compile, and too few leave
    // entries with empty names.
    static constexpr std::array<std::pair<E, std::string_view>, 10> Values{{
        {E::Linear, "Linear"},
        {E::BackIn, "BackIn"},
        {E::BackOut, "BackOut"},
        {E::BackInOut, "BackInOut"},
        {E::CircIn, "CircIn"},
        {E::CircOut, "CircOut"},
        {E::CircInOut, "CircInOut"},
        {E::CubicIn, "CubicIn"},
        {E::CubicOut, "CubicOut"},
        {E::CubicInOut, "CubicInOut"},
    }};
};
