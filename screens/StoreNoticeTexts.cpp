/*
 * Maps each store problem to the term that StoreNotice translates; the empty term for None becomes
 * an empty text there.
 */
#include "screens/StoreNoticeTexts.h"

namespace Assets::Scripts::Views {

std::string_view StoreNoticeTexts::ReasonTerm(Engine::StoreProblem problem) {
    using Engine::StoreProblem;
    // Without a default case, a compiler can warn when a new problem has no term.
    switch (problem) {
        case StoreProblem::None: return {};
        case StoreProblem::DiskFull: return "store_notice_disk_full";
        case StoreProblem::NoPermission: return "store_notice_no_permission";
        case StoreProblem::Busy: return "store_notice_busy";
        case StoreProblem::Other: return "store_notice_other";
        case StoreProblem::RestartNeeded: return "store_notice_restart";
    }
    // Reached only by a value not listed above.
    return "store_notice_other";
}

}  // namespace Assets::Scripts::Views
