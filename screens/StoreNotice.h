#pragma once
// A small strip over every screen while the preference store cannot save:
// "progress cannot be saved right now" and why, in the player's language. It
// shows when saving stops working and hides when it works again; taps pass
// through it. While it shows, it asks the store to flush every RetrySeconds,
// so that writes held in memory reach the disk soon after the disk is back.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Assets::Scripts::Views {

class StoreNotice final : public Engine::Cloneable<StoreNotice> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.StoreNotice";
    static constexpr float RetrySeconds = 3.0f;

    // Editor values: the strip (inactive while saving works) and its two texts.
    Engine::GameObject* Content = nullptr;
    Engine::Text* Headline = nullptr;
    Engine::Text* Reason = nullptr;


    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Update() override;

private:
    int _seenChanges = -1;
    float _sinceRetry = 0.0f;
};

}  // namespace Assets::Scripts::Views
