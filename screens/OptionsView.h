#pragma once
// The options: sounds volume, skipping completed fields and, in a game with
// the choices, the clue style, the font style and switching dark mode off,
// with a preview of the chosen styles; and an e-mail to customer service.
// Every change is stored at once.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Cloneable.h"
#include "screens/ViewBase.h"

namespace Crosswords {
class LanguageData;
}  // namespace Crosswords

namespace Engine {
class AudioClip;
class Image;
class Slider;
class Sprite;
}  // namespace Engine

namespace Assets::Scripts::Managers {
class AudioManager;
}  // namespace Assets::Scripts::Managers

namespace Assets::Scripts::Views {

class OptionsView final : public Engine::Cloneable<OptionsView, ViewBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.OptionsView";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&OptionsView::LanguageData);
    }

    ::Crosswords::LanguageData* LanguageData = nullptr;

    ViewBase* MenuView = nullptr;
    Managers::AudioManager* AudioManager = nullptr;
    std::string SupportEmail;
    std::array<Engine::GameObject*, 3> ClueStyleSelections{};
    std::array<Engine::GameObject*, 3> FontStyleSelections{};
    std::array<Engine::AudioClip*, 3> FontSelectAudioClips{};
    Engine::GameObject* SkipOnToOffButton = nullptr;
    Engine::GameObject* SkipOffToOnButton = nullptr;
    Engine::GameObject* DisableDarkModeOnToOffButton = nullptr;
    Engine::GameObject* DisableDarkModeOffToOnButton = nullptr;
    Engine::Slider* SoundsVolumeSlider = nullptr;
    Engine::GameObject* SoundsIconOn = nullptr;
    Engine::GameObject* SoundsIconOff = nullptr;
    Engine::Image* PreviewImage = nullptr;
    // Clue style 1..3 by font style 1..3: index (clue - 1) * 3 + (font - 1).
    std::array<Engine::Sprite*, 9> PreviewsEn{};
    std::array<Engine::Sprite*, 9> PreviewsDe{};
    Engine::Image* PreviewImageDarkMode = nullptr;
    // By font style.
    std::array<Engine::Sprite*, 3> PreviewsEnDarkMode{};
    std::array<Engine::Sprite*, 3> PreviewsDeDarkMode{};

    void OnSkipCompletedFieldsValueChanged(bool newValue);
    void OnDisableDarkModeValueChanged(bool newValue);
    void OnSoundsVolumeChanged(float volume);
    void OnClueStyleOptionNumberChanged(int newNumber);
    void OnFontStyleOptionNumberChanged(int newNumber);
    void OnEmailCustomerServices();
    void OnBack() { SwitchTo(MenuView); }
    void OnBackKey() override { OnBack(); }
    void OnShow() override { Refresh(); }

    // The e-mail link: "mailto:" address "?subject=" subject "&body=" body,
    // every part percent-encoded.
    static std::string EmailLink(std::string_view address, std::string_view subject, std::string_view body);

    void RemapReferences(const Engine::ObjectRemap& remap) override;

private:
    void Refresh();
    bool IsGerman() const;
};

}  // namespace Assets::Scripts::Views
