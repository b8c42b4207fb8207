#pragma once
// The base of the components that follow the localization service's language:
// before the first frame each subscribes to the localize event and applies the
// current language once; it unsubscribes when destroyed. Apply receives the
// position of the current language in the list of enabled languages.

#include <cstddef>

#include "platform/core/Component.h"
#include "platform/localization/Localization.h"

namespace Assets::Scripts::Localization {

class LocalizedComponent : public Engine::Component {
public:
    ~LocalizedComponent() override;

    // Applies the current language now.
    void Localize();

protected:
    LocalizedComponent() = default;
    // A copy subscribes on its own.
    LocalizedComponent(const LocalizedComponent& other) : Engine::Component(other) {}

    virtual void Apply(std::size_t languageIndex) = 0;

    void Start() override;
    void OnDestroy() override;

private:
    void Stop();
    Engine::Localization::ListenerId _listener = 0;
};

}  // namespace Assets::Scripts::Localization
