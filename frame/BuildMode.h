#pragma once
// Whether a build is a development or a production build.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Assets::Scripts::Build {

enum class BuildMode : std::int32_t { Development = 0, Production = 1 };

}  // namespace Assets::Scripts::Build

template <>
struct Engine::EnumNames<Assets::Scripts::Build::BuildMode> {
    using E = Assets::Scripts::Build::BuildMode;
    static constexpr std::array<std::pair<E, std::string_view>, 2> Values{{{E::Development, "Development"}, {E::Production, "Production"}}};
};
