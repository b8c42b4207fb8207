/*
 * Gives a word's two directions fixed numeric values and pairs each with the text name used for
 * enumeration conversion.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Assets::Scripts::CrosswordModel {

enum class WordOrientation : std::int32_t { Vertical = 0, Horizontal = 1 };

}  // namespace Assets::Scripts::CrosswordModel

template <>
struct Engine::EnumNames<Assets::Scripts::CrosswordModel::WordOrientation> {
    using E = Assets::Scripts::CrosswordModel::WordOrientation;
    // The length is written out, so another enumerator needs a larger count here.
    static constexpr std::array<std::pair<E, std::string_view>, 2> Values{
        {{E::Vertical, "Vertical"}, {E::Horizontal, "Horizontal"}}};
};
