#include "screens/StoreNotice.h"

#include <string>

#include "persistence/GameState.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/StoreNoticeTexts.h"

namespace Assets::Scripts::Views {

::Crosswords::LanguageEnum StoreNotice::PlayerLanguage() {
    const GameState& state = GameState::Instance();
    if (state.WasLanguageChanged) return state.SelectedLanguage;
    const auto device = Engine::Device::Current().SystemLanguage();
    return device && device->starts_with("de") ? ::Crosswords::LanguageEnum::German : ::Crosswords::LanguageEnum::English;
}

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
        const auto language = PlayerLanguage();
        if (Headline != nullptr) Headline->SetText(std::string(StoreNoticeTexts::Headline(language)));
        if (Reason != nullptr) Reason->SetText(std::string(StoreNoticeTexts::Reason(status.Problem, language)));
        if (Content != nullptr && Content->ActiveSelf() == status.CanSave()) Content->SetActive(!status.CanSave());
    }
    if (status.CanSave() || status.Problem == Engine::StoreProblem::RestartNeeded) return;
    _sinceRetry += Engine::Clock::DeltaTime();
    if (_sinceRetry >= RetrySeconds) {
        _sinceRetry = 0.0f;
        store.Flush();
    }
}

}  // namespace Assets::Scripts::Views
