/*
 * Numbers the game's two languages, English as 0 and German as 1.
 */
#pragma once

#include <cstdint>

namespace Crosswords {

enum class LanguageEnum : std::int32_t { English = 0, German = 1 };

}  // namespace Crosswords
