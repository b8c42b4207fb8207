#pragma once
// The progress popup of a game with one: the popup, its percentage text and
// the percentage seen last.

#include <cstdint>
#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Assets::Scripts::Views {

class ProgressPopupData final : public Engine::Cloneable<ProgressPopupData> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.ProgressPopupData";

    Engine::GameObject* ProgressPopup = nullptr;
    Engine::Text* PercentageSolvedValue = nullptr;
    std::int32_t PreviousPercentage = 0;

    void RemapReferences(const Engine::ObjectRemap& remap) override {
        remap(ProgressPopup);
        remap(PercentageSolvedValue);
    }
};

}  // namespace Assets::Scripts::Views
