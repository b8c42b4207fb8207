/*
 * Writes each changed option to the game state, saves it and sets the controls again from that
 * state. Refresh reads the stored values and not the handler's argument, so the controls follow
 * what was kept. Some changes are also published after the save, and the volume is passed on to
 * the audio manager. The style, dark-mode and preview controls are updated only if the game's
 * profile has style options. The customer-service handler stands apart: it builds a mail link from
 * device data and progress and changes no setting.
 */
#include "screens/OptionsView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/MetagameEvents.h"
#include "frame/Static.h"
#include "localization/Loc.h"
#include "model/LanguageData.h"
#include "persistence/GameState.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRemap.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Url.h"
#include "screens/AudioManager.h"

namespace Assets::Scripts::Views {

namespace {

using ::Crosswords::MetagameEvents;

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Styles count from 1 and the arrays from 0, so a number that passes this check becomes a valid
// index of a three-element array by subtracting 1.
bool IsStyleNumber(int number) { return number >= 1 && number <= 3; }

}  // namespace

void OptionsView::OnSkipCompletedFieldsValueChanged(bool newValue) {
    GameState().IsSkipCompletedFields = newValue;
    GameState().Save();
    Refresh();
    // The value is stored before the event goes out, so a listener can read it from the game
    // state.
    MetagameEvents::SettingsIsSkipCompletedFieldsChanged.Publish();
}

void OptionsView::OnDisableDarkModeValueChanged(bool newValue) {
    GameState().IsDisableDarkMode = newValue;
    GameState().Save();
    Refresh();
    MetagameEvents::IsDisableDarkModeChanged.Publish();
}

void OptionsView::OnSoundsVolumeChanged(float volume) {
    // A NaN or an infinity is dropped here, because std::clamp would let a NaN through to the
    // stored setting. A finite value is clamped: 1.4 is stored as 1.0.
    if (!std::isfinite(volume)) return;
    GameState().SoundsVolume = std::clamp(volume, 0.0f, 1.0f);
    GameState().Save();
    // The call carries no volume, so the new value has to be in the game state before it.
    if (AudioManager != nullptr) AudioManager->UpdateSoundsVolume();
    MetagameEvents::SettingsSoundsVolumeChanged.Publish();
    Refresh();
}

void OptionsView::OnClueStyleOptionNumberChanged(int newNumber) {
    if (!IsStyleNumber(newNumber)) {
        Engine::Log::Warning("OptionsView. No clue style " + std::to_string(newNumber) + "; the setting is kept.");
        return;
    }
    GameState().ClueStyleOptionNumber = newNumber;
    GameState().Save();
    Refresh();
}

void OptionsView::OnFontStyleOptionNumberChanged(int newNumber) {
    if (!IsStyleNumber(newNumber)) {
        Engine::Log::Warning("OptionsView. No font style " + std::to_string(newNumber) + "; the setting is kept.");
        return;
    }
    // Style 3 plays element 2. The range check above must stay ahead of this access.
    MetagameEvents::CmdPlayAudioClip.Publish(FontSelectAudioClips[static_cast<std::size_t>(newNumber - 1)]);
    GameState().FontStyleOptionNumber = newNumber;
    GameState().Save();
    Refresh();
}

std::string OptionsView::EmailLink(std::string_view address, std::string_view subject, std::string_view body) {
    // Escaping each part keeps its characters from being read as link syntax: a plain "&" in the
    // body would end the body there and start another field.
    return "mailto:" + Engine::Url::Escape(address) + "?subject=" + Engine::Url::Escape(subject) +
           "&body=" + Engine::Url::Escape(body);
}

void OptionsView::OnEmailCustomerServices() {
    const Engine::IDeviceInfo& device = Engine::Device::Current();
    const Assets::Scripts::NumberProgress& progress = GameState().NumberProgress();
    // The three numbers are joined as easy/normal/difficult, for example "12/5/0".
    const std::string numbers = std::to_string(progress.EasyNumber) + "/" + std::to_string(progress.NormalNumber) +
                                "/" + std::to_string(progress.DifficultNumber);
    const std::string body = Engine::Localization::FormatText(
        "options_customer_service_email_text", Localization::Loc::EmailBody(),
        {device.OperatingSystem(), device.Model(), device.ApplicationVersion(), device.UniqueIdentifier(),
         device.SystemLanguage().value_or("unknown"), numbers});
    Engine::Url::Open(EmailLink(SupportEmail, Localization::Loc::EmailSubject(), body));
}

// Without language data the answer is false, and Refresh takes the English previews.
bool OptionsView::IsGerman() const {
    return LanguageData != nullptr && LanguageData->Language == ::Crosswords::LanguageEnum::German;
}

void OptionsView::Refresh() {
    ::Assets::Scripts::GameState& state = GameState();
    // Set without a notification, since a change reported by the slider could lead back to
    // OnSoundsVolumeChanged, which itself calls Refresh.
    if (SoundsVolumeSlider != nullptr) SoundsVolumeSlider->SetValueWithoutNotify(state.SoundsVolume);
    SetActive(SkipOnToOffButton, state.IsSkipCompletedFields);
    SetActive(SkipOffToOnButton, !state.IsSkipCompletedFields);
    // In a game without style options everything below, the sound icons included, is left as it
    // is.
    if (!Static::Profile().HasStyleOptions) return;

    // The tolerance counts a volume within rounding distance of zero as silent; 0.01 still shows
    // the "on" icon.
    const bool silent = std::fabs(state.SoundsVolume) < 1e-6f;
    SetActive(SoundsIconOff, silent);
    SetActive(SoundsIconOn, !silent);
    // A stored number outside 1-3 matches no n, so none of the three selections is marked.
    for (int n = 1; n <= 3; ++n) {
        SetActive(ClueStyleSelections[static_cast<std::size_t>(n - 1)], state.ClueStyleOptionNumber == n);
        SetActive(FontStyleSelections[static_cast<std::size_t>(n - 1)], state.FontStyleOptionNumber == n);
    }
    SetActive(DisableDarkModeOnToOffButton, state.IsDisableDarkMode);
    SetActive(DisableDarkModeOffToOnButton, !state.IsDisableDarkMode);
    // A stored number outside 1-3 shows the default previews rather than none.
    const int clue = IsStyleNumber(state.ClueStyleOptionNumber) ? state.ClueStyleOptionNumber : 2;
    const int font = IsStyleNumber(state.FontStyleOptionNumber) ? state.FontStyleOptionNumber : 2;
    const auto& previews = IsGerman() ? PreviewsDe : PreviewsEn;
    const auto& darkPreviews = IsGerman() ? PreviewsDeDarkMode : PreviewsEnDarkMode;
    // Clue 2 with font 3 gives (2 - 1) * 3 + (3 - 1) = 5, and the highest pair, 3 and 3, gives 8.
    // The fallback to 2 above keeps the index within the nine sprites even if the stored numbers
    // are out of range.
    if (PreviewImage != nullptr) PreviewImage->SetSprite(previews[static_cast<std::size_t>((clue - 1) * 3 + (font - 1))]);
    if (PreviewImageDarkMode != nullptr) PreviewImageDarkMode->SetSprite(darkPreviews[static_cast<std::size_t>(font - 1)]);
}

void OptionsView::RemapReferences(const Engine::ObjectRemap& remap) {
    // The base class remaps its own references first. Sprites, audio clips and LanguageData are
    // not remapped here, so this call leaves those pointers unchanged.
    ViewBase::RemapReferences(remap);
    remap(MenuView);
    remap(AudioManager);
    for (auto*& o : ClueStyleSelections) remap(o);
    for (auto*& o : FontStyleSelections) remap(o);
    remap(SkipOnToOffButton);
    remap(SkipOffToOnButton);
    remap(DisableDarkModeOnToOffButton);
    remap(DisableDarkModeOffToOnButton);
    remap(SoundsVolumeSlider);
    remap(SoundsIconOn);
    remap(SoundsIconOff);
    remap(PreviewImage);
    remap(PreviewImageDarkMode);
}

}  // namespace Assets::Scripts::Views
