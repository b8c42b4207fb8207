#pragma once
// The social SDK as the game uses it: initialization and app activation.

#include <functional>

namespace Crosswords {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace Crosswords
