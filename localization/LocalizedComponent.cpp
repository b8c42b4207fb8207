/*
 * Ties a component to language changes through one listener id, where 0 means not subscribed.
 */
#include "localization/LocalizedComponent.h"

#include "platform/core/Log.h"

namespace Assets::Scripts::Localization {

LocalizedComponent::~LocalizedComponent() { Stop(); }

void LocalizedComponent::Start() {
    // The check keeps a repeated Start from subscribing twice.
    if (_listener == 0) _listener = Engine::Localization::Subscribe([this] { Localize(); });
    Localize();
}

void LocalizedComponent::OnDestroy() { Stop(); }

void LocalizedComponent::Stop() {
    if (_listener != 0) Engine::Localization::Unsubscribe(_listener);
    // Cleared so that the destructor's Stop after OnDestroy does not unsubscribe again.
    _listener = 0;
}

void LocalizedComponent::Localize() { Apply(Engine::Localization::CurrentLanguageIndex()); }

}  // namespace Assets::Scripts::Localization
