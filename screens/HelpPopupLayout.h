#pragma once
// One arrangement of the hint popup (one per screen layout): the panel with
// the hint buttons, an alternative panel that is kept hidden, and the line
// that shows the clue of the selected word. It has no behaviour of its own.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRemap.h"
#include "platform/ui/Text.h"

namespace Assets::Scripts::Views {

class HelpPopupLayout final : public Engine::Cloneable<HelpPopupLayout> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.HelpPopupLayout";

    Engine::GameObject* HelpPopupHelpPanel = nullptr;
    Engine::GameObject* HelpPopupOfflinePanel = nullptr;
    Engine::Text* QuestionLine = nullptr;

    void RemapReferences(const Engine::ObjectRemap& remap) override {
        remap(HelpPopupHelpPanel);
        remap(HelpPopupOfflinePanel);
        remap(QuestionLine);
    }
};

}  // namespace Assets::Scripts::Views
