#pragma once
// A button whose click waits 0.4 seconds, so that its ripple is seen before
// the screen changes. A tap within the wait starts it again: the actions run
// once, 0.4 seconds after the last tap.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/ui/Button.h"

namespace Assets::Scripts::Views {

class RippleButton final : public Engine::Cloneable<RippleButton, Engine::Button> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.RippleButton";
    static constexpr float ClickDelay = 0.4f;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}  // namespace Assets::Scripts::Views
