#pragma once
// Where an answer starts relative to its clue cell and which way it runs.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Assets::Scripts::CrosswordModel {

enum class QuestionDirection : std::int32_t {
    Right = 0,
    UpRight = 1,
    DownRight = 2,
    Down = 3,
    RightDown = 4,
    LeftDown = 5,
};

}  // namespace Assets::Scripts::CrosswordModel

template <>
struct Engine::EnumNames<Assets::Scripts::CrosswordModel::QuestionDirection> {
    using E = Assets::Scripts::CrosswordModel::QuestionDirection;
    static constexpr std::array<std::pair<E, std::string_view>, 6> Values{{
        {E::Right, "Right"},
        {E::UpRight, "UpRight"},
        {E::DownRight, "DownRight"},
        {E::Down, "Down"},
        {E::RightDown, "RightDown"},
        {E::LeftDown, "LeftDown"},
    }};
};
