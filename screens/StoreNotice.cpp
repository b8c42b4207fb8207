/*
 * Polls the store's status on every update. A new value of the Changes counter rewrites the texts
 * and the visibility of Content; separately, while saving fails, a timer leads up to the next
 * Flush. A successful flush hides the strip only through the status change it causes.
 */
#include "screens/StoreNotice.h"

#include <string>

#include "platform/core/Clock.h"
#include "platform/localization/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/StoreNoticeTexts.h"

namespace Assets::Scripts::Views {

void StoreNotice::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(Content);
    remap(Headline);
    remap(Reason);
}

void StoreNotice::Update() {
    Engine::IPreferenceStore& store = Engine::PlayerPrefs::Store();
    const Engine::PreferenceStoreStatus& status = store.Status();
    if (status.Changes != _seenChanges) {
        _seenChanges = status.Changes;
        _sinceRetry = 0.0f;
        // In the language in force (the device's on the splash screen, the player's pick once chosen).
        if (Headline != nullptr) Headline->SetText(Engine::Localization::Translate(StoreNoticeTexts::HeadlineTerm));
        if (Reason != nullptr) {
            const std::string_view term = StoreNoticeTexts::ReasonTerm(status.Problem);
            Reason->SetText(term.empty() ? std::string() : Engine::Localization::Translate(term));
        }
        // Equal values mean the strip is in the wrong state, shown while saving works or hidden
        // while it does not; only then is it switched.
        if (Content != nullptr && Content->ActiveSelf() == status.CanSave()) Content->SetActive(!status.CanSave());
    }
    // RestartNeeded keeps the strip up but ends the retries.
    if (status.CanSave() || status.Problem == Engine::StoreProblem::RestartNeeded) return;
    _sinceRetry += Engine::Clock::DeltaTime();
    if (_sinceRetry >= RetrySeconds) {
        // Restarts from zero, so two retries are at least RetrySeconds apart.
        _sinceRetry = 0.0f;
        store.Flush();
    }
}

}  // namespace Assets::Scripts::Views
