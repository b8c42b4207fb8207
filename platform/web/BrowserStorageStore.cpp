/*
 * Wraps another preference store so that its data also reaches the browser's storage, and merges
 * the browser's problems into its status. Saving has two steps in a fixed order: the inner store
 * flushes, then the page copies the data folder. When the browser refused storage, the second step
 * is left out.
 */
#include "platform/web/BrowserStorageStore.h"

#include "platform/core/Log.h"
#include "platform/web/BrowserPage.h"

namespace Engine {

BrowserStorageStore::BrowserStorageStore(std::unique_ptr<IPreferenceStore> inner, bool storageRefused,
                                         std::string reason)
    : _inner(std::move(inner)), _refused(storageRefused), _reason(std::move(reason)) {
    if (_refused) Log::Warning("Store. The browser keeps no data for this page (" + _reason + "): nothing is saved.");
}

BrowserStorageStore::~BrowserStorageStore() {
    // Flushed first, or the browser's copy could miss the last changes.
    _inner->Flush();
    if (!_refused) BrowserPage::SaveStorage();
}

void BrowserStorageStore::Flush() {
    _inner->Flush();
    if (!_refused && _inner->Status().CanSave()) BrowserPage::SaveStorage();
}

const PreferenceStoreStatus& BrowserStorageStore::Status() const {
    const PreferenceStoreStatus& inner = _inner->Status();
    StoreProblem problem = inner.Problem;
    if (_refused) {
        // A refusal outranks whatever the inner store reports, while a failed browser save shows
        // only when the inner store has no problem.
        problem = StoreProblem::NoPermission;
        if (_status.Detail.empty()) _status.Detail = "the browser keeps no data for this page: " + _reason;
    } else if (problem == StoreProblem::None && BrowserPage::LastSaveFailed()) {
        problem = StoreProblem::DiskFull;
        _status.Detail = "the browser refused to save the data folder";
    } else if (problem != _status.Problem || _status.Detail != inner.Detail) {
        // Also reached once a failed save is followed by a good one: problem is None again while
        // _status still says DiskFull, so the old text is replaced.
        _status.Detail = inner.Detail;
    }
    if (problem != _status.Problem) {
        _status.Problem = problem;
        // Counts changes in the kind of problem; a new detail alone does not raise it.
        ++_status.Changes;
    }
    return _status;
}

}  // namespace Engine
