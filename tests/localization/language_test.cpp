// The language system's choice and the components that follow the language.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame/MetagameEvents.h"
#include "localization/LanguageSystem.h"
#include "localization/LocalizedButton.h"
#include "localization/LocalizedImages.h"
#include "localization/LocalizedPosition.h"
#include "model/LanguageData.h"
#include "platform/core/RectTransform.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "tests/support/WorldFixture.h"

namespace {

using Crosswords::LanguageEnum;
using Crosswords::LanguageSystem;

// The current language is static state that outlives a test, so it is reset on both sides: before,
// in case something else left a language set, and after, so that the German chosen here does not
// reach later tests.
class LanguageTest : public Engine::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Localization::Reset();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Engine::Localization::Reset();
    }
};

TEST_F(LanguageTest, GermanExactlyWhenTheDeviceLanguageBeginsWithDe) {
    // Only the start of the id counts, so the regional forms de_AT and de_CH are German too. A
    // device that reports no language and one that reports an empty id are separate rows, and both
    // give English.
    const std::map<std::optional<std::string>, LanguageEnum> cases{
        {std::nullopt, LanguageEnum::English}, {"", LanguageEnum::English},     {"de", LanguageEnum::German},
        {"de_AT", LanguageEnum::German},       {"de_CH", LanguageEnum::German}, {"en_GB", LanguageEnum::English},
        {"fr_FR", LanguageEnum::English},
    };
    for (const auto& [id, expected] : cases) {
        Device().Language = id;
        EXPECT_EQ(LanguageSystem::GetDeviceLanguage(), expected) << id.value_or("(none)");
    }
}

TEST_F(LanguageTest, SetLanguageFillsTheRecordThenTheServiceThenAnnounces) {
    Crosswords::LanguageData data;
    LanguageSystem system;
    system.Data = &data;
    std::string seen;
    Crosswords::MetagameEvents::LanguageChanged.Subscribe([&](const LanguageEnum& language) {
        // The handler reads the record and the service at the moment of the announcement. If
        // either were filled after the event, its old value would show up in the string.
        seen = data.LanguageId + " " + Engine::Localization::CurrentLanguage() + " " + Engine::EnumToString(language);
    });
    system.SetLanguage(LanguageEnum::German);
    EXPECT_EQ(seen, "de_DE German German");
    EXPECT_EQ(data.LanguageOnlyId(), "de");
    // LanguageChanged is static and the handler refers to locals of this test, so it must be
    // removed before they go out of scope. It was subscribed without an owner, hence NoSubscriber.
    Crosswords::MetagameEvents::LanguageChanged.UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
}

TEST_F(LanguageTest, LocalizedComponentsFollowTheLanguageByItsPlaceInTheList) {
    // The sprites are told apart by address, so a single pixel each is enough.
    Engine::Sprite* en = Engine::Sprite::Create("test/en", 1, 1, {255, 255, 255, 255});
    Engine::Sprite* de = Engine::Sprite::Create("test/de", 1, 1, {255, 255, 255, 255});
    Engine::Sprite* enPressed = Engine::Sprite::Create("test/en-pressed", 1, 1, {255, 255, 255, 255});
    Engine::Sprite* dePressed = Engine::Sprite::Create("test/de-pressed", 1, 1, {255, 255, 255, 255});
    Engine::GameObject* object = Engine::GameObject::CreateUI("Localized");
    auto* image = object->AddComponent<Engine::Image>();
    auto* button = object->AddComponent<Engine::Button>();
    auto* localizedButton = object->AddComponent<Assets::Scripts::Localization::LocalizedButton>();
    localizedButton->Button = button;
    // Both lists run in the order of the languages: index 0 is English and index 1 German. The
    // component is given the button but not the image, yet it is expected to change the image's
    // sprite as well.
    localizedButton->DefaultSprites = {en, de};
    localizedButton->PressedSprites = {enPressed, dePressed};
    Engine::GameObject* other = Engine::GameObject::CreateUI("Images");
    auto* picture = other->AddComponent<Engine::Image>();
    auto* images = other->AddComponent<Assets::Scripts::Localization::LocalizedImages>();
    images->ImagesToLocalize = {picture};
    images->LocalizationSprites = {en, de};
    auto* position = other->AddComponent<Assets::Scripts::Localization::LocalizedPosition>();
    position->RectTransform = other->GetRectTransform();
    position->Positions = {{1.0f, 2.0f}, {30.0f, 40.0f}};
    Step(0.0);  // before the first frame each applies the current language
    EXPECT_EQ(image->GetSprite(), en);
    EXPECT_EQ(picture->GetSprite(), en);
    EXPECT_FLOAT_EQ(other->GetRectTransform()->LocalPosition().x, 1.0f);

    // No frame is stepped after this call, so the components must react to the change within it.
    // German picks index 1 everywhere: the de sprites and the position (30, 40).
    Engine::Localization::SetCurrentLanguage("German");
    EXPECT_EQ(image->GetSprite(), de);
    EXPECT_EQ(button->PressedSprite, dePressed);
    // The pressed sprite is shown only in sprite swap mode, which the test never sets itself; the
    // localized button has to switch it on.
    EXPECT_EQ(button->Transition, Engine::SelectableTransition::SpriteSwap);
    EXPECT_EQ(picture->GetSprite(), de);
    EXPECT_FLOAT_EQ(other->GetRectTransform()->LocalPosition().y, 40.0f);
}

}  // namespace
