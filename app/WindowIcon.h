#pragma once
// The game's window icon: the bytes of its 64-pixel PNG from packaging/icons/,
// compiled into each game executable (app/CMakeLists.txt writes the source).

#include <span>

namespace Crosswords::App {

std::span<const unsigned char> WindowIcon();

}  // namespace Crosswords::App
