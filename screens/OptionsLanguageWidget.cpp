/*
 * Hands a language click to the language system and marks the current language by switching two
 * groups of objects. Refresh reads the language from LanguageData and not from the click.
 */
#include "screens/OptionsLanguageWidget.h"

#include "localization/LanguageSystem.h"
#include "model/LanguageData.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRemap.h"

namespace Assets::Scripts::Views {

void OptionsLanguageWidget::OnEnable() {
    if (LanguageData != nullptr) Refresh();
}

void OptionsLanguageWidget::OnEnglishButtonClicked() {
    // The change must come before Refresh, which would otherwise mark the old language. Without a
    // language system the marks stay as they were.
    if (LanguageSystem != nullptr) LanguageSystem->ChangeLanguage(::Crosswords::LanguageEnum::English);
    Refresh();
}

void OptionsLanguageWidget::OnGermanButtonClicked() {
    if (LanguageSystem != nullptr) LanguageSystem->ChangeLanguage(::Crosswords::LanguageEnum::German);
    Refresh();
}

void OptionsLanguageWidget::Refresh() {
    if (LanguageData == nullptr) return;
    // A language other than German is marked as English.
    const bool german = LanguageData->Language == ::Crosswords::LanguageEnum::German;
    for (Engine::GameObject* o : EnglishSelectedState)
        if (o != nullptr) o->SetActive(!german);
    for (Engine::GameObject* o : GermanSelectedState)
        if (o != nullptr) o->SetActive(german);
}

void OptionsLanguageWidget::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(EnglishSelectedState);
    remap(GermanSelectedState);
}

}  // namespace Assets::Scripts::Views
