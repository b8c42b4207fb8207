#pragma once
// The terms of the notice shown while progress cannot be saved: one headline
// and one reason per store problem, translated through the term tables.

#include <string_view>

#include "platform/store/PreferenceStoreStatus.h"

namespace Assets::Scripts::Views {

class StoreNoticeTexts {
public:
    StoreNoticeTexts() = delete;

    // "Progress cannot be saved right now".
    static constexpr std::string_view HeadlineTerm = "store_notice_headline";
    // Why; empty for StoreProblem::None.
    static std::string_view ReasonTerm(Engine::StoreProblem problem);
};

}  // namespace Assets::Scripts::Views
