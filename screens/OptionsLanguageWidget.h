#pragma once
// The language choice of the options: English or German for the puzzles and
// the interface, remembered as the player's pick.

#include <string_view>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

namespace Crosswords {
class LanguageData;
class LanguageSystem;
}  // namespace Crosswords

namespace Assets::Scripts::Views {

class OptionsLanguageWidget final : public Engine::Cloneable<OptionsLanguageWidget> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.OptionsLanguageWidget";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&OptionsLanguageWidget::LanguageData);
        m.Property(&OptionsLanguageWidget::LanguageSystem);
    }

    ::Crosswords::LanguageData* LanguageData = nullptr;
    ::Crosswords::LanguageSystem* LanguageSystem = nullptr;
    std::vector<Engine::GameObject*> EnglishSelectedState;
    std::vector<Engine::GameObject*> GermanSelectedState;

    void OnEnglishButtonClicked();
    void OnGermanButtonClicked();
    void Refresh();

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void OnEnable() override;
};

}  // namespace Assets::Scripts::Views
