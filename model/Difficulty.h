#pragma once

#include <cstdint>

namespace Assets::Scripts {

enum class Difficulty : std::int32_t { Easy = 0, Normal = 1, Difficult = 2 };

}  // namespace Assets::Scripts
