#pragma once
// Stands where the difficulty selection will be: the gameplay screen switches
// to it when the player goes back, and showing it asks the application to quit.
// Every letter is already stored by then, so the next start continues there.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "screens/ViewBase.h"

namespace Assets::Scripts::Views {

class ApplicationQuitView final : public Engine::Cloneable<ApplicationQuitView, ViewBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.ApplicationQuitView";

    void OnShow() override;
};

}  // namespace Assets::Scripts::Views
