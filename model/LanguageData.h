#pragma once
// The one shared language record: filled by the language system, read by the
// game state, the catalogue, the keyboard, the options and the other-apps service.

#include <string>
#include <string_view>

#include "model/LanguageEnum.h"

namespace Crosswords {

class LanguageData {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.LanguageData";

    std::string LanguageId = "en_US";
    LanguageEnum Language = LanguageEnum::English;

    std::string LanguageOnlyId() const { return LanguageId.substr(0, 2); }
};

}  // namespace Crosswords
