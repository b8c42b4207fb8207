#pragma once
// The store platform of a build. Desktop is the build for desktop computers
// (no store of its own: store links open in the browser).

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Assets::Scripts::Build {

enum class TargetPlatform : std::int32_t { Android = 0, iOS = 1, Desktop = 2 };

}  // namespace Assets::Scripts::Build

template <>
struct Engine::EnumNames<Assets::Scripts::Build::TargetPlatform> {
    using E = Assets::Scripts::Build::TargetPlatform;
    static constexpr std::array<std::pair<E, std::string_view>, 3> Values{
        {{E::Android, "Android"}, {E::iOS, "iOS"}, {E::Desktop, "Desktop"}}};
};
