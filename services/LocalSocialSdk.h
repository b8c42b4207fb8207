#pragma once
// The desktop's social SDK: there is none to talk to, so initialization
// completes at once and app activation is only logged.

#include "services/ISocialSdk.h"

namespace Crosswords {

class LocalSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;

private:
    bool _initialized = false;
};

}  // namespace Crosswords
