#pragma once
// The texts of the notice shown while progress cannot be saved, in English and
// German: one headline and one reason per store problem. Kept in one table so
// that they can move into the localization term tables as they are.

#include <string_view>

#include "model/LanguageEnum.h"
#include "platform/store/PreferenceStoreStatus.h"

namespace Assets::Scripts::Views {

class StoreNoticeTexts {
public:
    StoreNoticeTexts() = delete;

    // "Progress cannot be saved right now", in `language`.
    static std::string_view Headline(::Crosswords::LanguageEnum language);
    // Why, in `language`; empty for StoreProblem::None.
    static std::string_view Reason(Engine::StoreProblem problem, ::Crosswords::LanguageEnum language);
};

}  // namespace Assets::Scripts::Views
