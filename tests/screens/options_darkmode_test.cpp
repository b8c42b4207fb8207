// The options of both games and the dark look of ZorvikCrosswords: every
// setting stored at once and announced, the previews, the e-mail link, the
// star rating and the language choice, and the dark look following the device
// and the player's switch, an open crossword rebuilt with its letters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/keyboard/Keyboard.h"
#include "look/DarkModeData.h"
#include "look/GridStyle.h"
#include "look/GridStyleData.h"
#include "look/LayoutData.h"
#include "model/LanguageData.h"
#include "persistence/GameState.h"
#include "persistence/NumberProgress.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecordingAudioDevice.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Url.h"
#include "screens/OptionsLanguageWidget.h"
#include "screens/OptionsStarsWidget.h"
#include "screens/OptionsView.h"
#include "tests/screens/MainSceneWorld.h"

namespace ScreensTests {
namespace {

using Assets::Scripts::Views::OptionsView;

const std::string Menu = "ViewsRoot/ViewsContainer/MenuView/Content";
const std::string Options = "ViewsRoot/ViewsContainer/OptionsView/Content";

// Keeps the links instead of opening them. It holds only a reference to the list, so the list must
// outlive the opener; the fixture owns the list and puts the former opener back in TearDown.
class RecordingOpener final : public Engine::IUrlOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& opened) : _opened(opened) {}
    void Open(std::string_view url) override { _opened.emplace_back(url); }

private:
    std::vector<std::string>& _opened;
};

// Swaps the audio device and the link opener for recording ones around each test and keeps the
// former ones to restore them. The scene itself is opened by each test, so that the device and the
// store can be prepared first.
class OptionsAndDarkMode : public MainSceneWorld {
protected:
    void SetUp() override {
        MainSceneWorld::SetUp();
        auto recording = std::make_unique<Engine::RecordingAudioDevice>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. Audio
        // owns the device from then on, so the pointer is good only while that device stays
        // installed.
        _audio = recording.get();
        _previousAudio = Engine::Audio::Install(std::move(recording));
        _previousOpener = Engine::Url::Install(std::make_unique<RecordingOpener>(Opened));
    }
    void TearDown() override {
        // The world goes down first, while the recorders are still in place, so a sound or link
        // triggered on the way out does not reach the former devices.
        MainSceneWorld::TearDown();
        Engine::Audio::Install(std::move(_previousAudio));
        Engine::Url::Install(std::move(_previousOpener));
    }
    OptionsView& View() const { return *Injector().Get<OptionsView>(); }
    bool Shown(const std::string& path) { return Find(path)->ActiveSelf(); }
    // Reads a GameState member straight from the store, past the object in memory, so a match
    // proves that the value was written. Booleans come back as text such as "__bool.True", enums
    // by name, and a missing entry as "?".
    std::string Stored(const std::string& member) {
        auto& store = Engine::PlayerPrefs::Store();
        const std::string key = "__entity.GameState.__single." + member;
        switch (store.TypeOf(key)) {
            case Engine::PreferenceType::Int: return std::to_string(store.GetInt(key));
            // std::to_string prints six decimals, so 0.01 would read "0.010000"; the volume check
            // below therefore compares the float itself.
            case Engine::PreferenceType::Float: return std::to_string(store.GetFloat(key));
            case Engine::PreferenceType::String: return store.GetString(key);
            case Engine::PreferenceType::None: break;
        }
        return "?";
    }

    // Three different numbers, so that their order can be recognised in the support mail. Call it
    // before the scene is opened.
    static void StoreNumbers() {
        Assets::Scripts::NumberProgress stored;
        stored.Id = "English";
        stored.EasyNumber = 12;
        stored.NormalNumber = 3;
        stored.DifficultNumber = 1;
        stored.Save();
    }

    std::vector<std::string> Opened;
    Engine::RecordingAudioDevice* _audio = nullptr;

private:
    std::unique_ptr<Engine::IAudioDevice> _previousAudio;
    std::unique_ptr<Engine::IUrlOpener> _previousOpener;
};

TEST_F(OptionsAndDarkMode, EverySettingIsStoredAtOnceAndShown) {
    OpenAtMenu(TargetGame::ZorvikCrosswords);
    Tap(Menu + "/Buttons/OptionsButton");
    ASSERT_TRUE(Shown(Options));
    OptionsView& view = View();

    int skipChanged = 0, volumeChanged = 0;
    MetagameEvents::SettingsIsSkipCompletedFieldsChanged.Subscribe([&] { ++skipChanged; });
    MetagameEvents::SettingsSoundsVolumeChanged.Subscribe([&] { ++volumeChanged; });

    Tap(Options + "/SkipCard/OnToOff");
    EXPECT_EQ(Stored("IsSkipCompletedFields"), "__bool.False");
    EXPECT_TRUE(Shown(Options + "/SkipCard/OffToOn"));
    EXPECT_EQ(skipChanged, 1);

    // Zero is the only one of the two values that shows the muted icon; even 0.01 counts as on.
    // Both calls are announced, which makes two events.
    view.OnSoundsVolumeChanged(0.0f);
    EXPECT_TRUE(view.SoundsIconOff->ActiveSelf());
    EXPECT_FALSE(view.SoundsIconOn->ActiveSelf());
    view.OnSoundsVolumeChanged(0.01f);
    EXPECT_TRUE(view.SoundsIconOn->ActiveSelf());
    EXPECT_EQ(volumeChanged, 2);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::Store().GetFloat("__entity.GameState.__single.SoundsVolume"), 0.01f);

    // Clue style 3 with font style 1: preview 6; the font's clip plays as it is chosen.
    Tap(Options + "/StyleCard/ClueStyles/Choice3");
    // Drops the sounds of the earlier taps, so that the front entry below is the first one caused
    // by the font choice.
    _audio->Plays.clear();
    Tap(Options + "/StyleCard/FontStyles/Choice1");
    ASSERT_FALSE(_audio->Plays.empty());
    EXPECT_EQ(_audio->Plays.front().Clip, "sounds/font_style_1");
    EXPECT_EQ(Stored("ClueStyleOptionNumber"), "3");
    EXPECT_EQ(Stored("FontStyleOptionNumber"), "1");
    // Style numbers start at 1 and the lists at 0, so style 3 is entry 2.
    EXPECT_TRUE(view.ClueStyleSelections[2]->ActiveSelf());
    EXPECT_FALSE(view.ClueStyleSelections[1]->ActiveSelf());
    // The pictures run through the fonts of one clue style before the next style: with three fonts
    // each, (3 - 1) * 3 + (1 - 1) = 6.
    EXPECT_EQ(view.PreviewImage->GetSprite(), view.PreviewsEn[6]);
    // The dark preview still shows picture 0 here, though the same choices moved the light one to
    // picture 6.
    EXPECT_EQ(view.PreviewImageDarkMode->GetSprite(), view.PreviewsEnDarkMode[0]);
    EXPECT_EQ(view.PreviewsEn[6]->Name(), "previews/en-clue3-font1");
    EXPECT_GT(view.PreviewsEn[6]->Width(), 0) << "the preview pictures ship with the game";

    // Numbers outside 1-3 are never stored.
    view.OnClueStyleOptionNumberChanged(4);
    EXPECT_EQ(Stored("ClueStyleOptionNumber"), "3");
    Log().ExpectWarning("No clue style 4");

    Tap(Options + "/Header/BackButton");
    EXPECT_TRUE(Shown(Menu));
    // The channels outlive this test, while the lambdas hold references to its local counters.
    // Left subscribed, they would write to dead variables at the next publish.
    for (auto* channel : std::initializer_list<Crosswords::GameEventBase*>{
             &MetagameEvents::SettingsIsSkipCompletedFieldsChanged, &MetagameEvents::SettingsSoundsVolumeChanged})
        channel->UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
}

// The separators & and ? must be encoded inside the parts, or they would split the link in the
// wrong place. Encoding works on UTF-8 bytes: Ä is the two bytes C3 84 and becomes %C3%84, and a
// line break becomes %0A.
TEST_F(OptionsAndDarkMode, TheEmailLinkEncodesEveryPart) {
    EXPECT_EQ(OptionsView::EmailLink("help@example.com", "Hi & bye?", "Line one\nÄ=1 & b?"),
              "mailto:help%40example.com?subject=Hi%20%26%20bye%3F&body=Line%20one%0A%C3%84%3D1%20%26%20b%3F");

    StoreNumbers();
    OpenAtMenu(TargetGame::ZorvikCrosswords);
    View().OnEmailCustomerServices();
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_TRUE(Opened[0].starts_with("mailto:support%40zorvik-crosswords.example?subject=")) << Opened[0];
    // This is 12/3/1, the easy, normal and difficult numbers stored above, with each slash encoded
    // as %2F.
    EXPECT_NE(Opened[0].find("12%2F3%2F1"), std::string::npos) << Opened[0];
}

TEST_F(OptionsAndDarkMode, LumethRatesAndChoosesItsLanguage) {
    OpenAtMenu(TargetGame::LumethCrosswords);
    Tap(Menu + "/Buttons/OptionsButton");
    auto& stars = *Injector().Get<Assets::Scripts::Views::OptionsStarsWidget>();
    // The argument is an index from 0, the stored value a count from 1: index 2 lights stars 0 to
    // 2 and is stored as 3.
    stars.OnStarsSelected(2);
    EXPECT_TRUE(stars.StarStates[2]->ActiveSelf());
    EXPECT_FALSE(stars.StarStates[3]->ActiveSelf());
    for (std::size_t i = 0; i < stars.Stars.size(); ++i)
        EXPECT_EQ(stars.Stars[i]->GetSprite(), i <= 2 ? stars.StarActive : stars.StarInactive) << i;
    EXPECT_EQ(Stored("StarsSelected"), "3");
    stars.OnStarsSelected(4);
    stars.OnWriteReview();
    // Exactly one link also shows that choosing stars opens nothing by itself; only the review
    // call does.
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_TRUE(Opened[0].starts_with("https://")) << Opened[0];

    int changed = 0;
    MetagameEvents::LanguageChanged.Subscribe([&](const Crosswords::LanguageEnum&) { ++changed; });
    Tap(Options + "/LanguageCard/Languages/GermanButton");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Injector().Get<Crosswords::LanguageData>()->Language, Crosswords::LanguageEnum::German);
    // The flag is stored beside the language, so that a later start can tell the player's own pick
    // from the device's language.
    EXPECT_EQ(Stored("WasLanguageChanged"), "__bool.True");
    EXPECT_EQ(Stored("SelectedLanguage"), "German");
    // The options screen was already open, so its title has to change in place, without being
    // shown again.
    EXPECT_EQ(Find(Options + "/Header/Title")->GetComponent<Engine::Text>()->GetText(), "Optionen");
    MetagameEvents::LanguageChanged.UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
}

TEST_F(OptionsAndDarkMode, TheDarkLookFollowsTheDeviceAndThePlayersSwitch) {
    // Set before the scene opens, because the look is chosen during the start.
    Device().DarkMode = true;
    Open(TargetGame::ZorvikCrosswords);
    auto& dark = *Injector().Get<Crosswords::DarkModeData>();
    EXPECT_TRUE(dark.IsUIDarkModeOn);
    EXPECT_TRUE(Injector().Get<Crosswords::GridStyleData>()->Current->IsDarkMode);
    const auto& profile = Assets::Scripts::Build::GameProfile::For(TargetGame::ZorvikCrosswords);
    // Finds the image anew on each call, so no pointer is carried across the change of look.
    auto background = [&] {
        return Find("GameplayCanvas/GameplayView/Content/Background")->GetComponent<Engine::Image>()->GetColor();
    };
    EXPECT_EQ(background(), profile.DarkPalette.Background);

    // A letter typed, then dark mode switched off in the options: light, letter and cursor kept.
    LetterCell* cell = Open()->GetLetterCells()[3];
    // A cell and its word must be selected first, as the typed letter goes to the selection.
    Selection().SelectLetterCellAndWord(cell, WordThrough(*Open(), cell));
    Injector().Get<Crosswords::LayoutData>()->Keyboards.front()->OnLetterKeyClicked("Q");
    // The position is kept as plain numbers, because the switch rebuilds the crossword: cell
    // pointers from before, including cell, must not be used afterwards.
    const int x = Selection().SelectedCell->X, y = Selection().SelectedCell->Y;
    // The setting is worded as a refusal: true switches the dark look off, even though the device
    // still asks for it.
    Injector().Get<OptionsView>()->OnDisableDarkModeValueChanged(true);
    EXPECT_FALSE(dark.IsUIDarkModeOn);
    EXPECT_FALSE(Injector().Get<Crosswords::GridStyleData>()->Current->IsDarkMode);
    EXPECT_EQ(background(), profile.Palette.Background);
    ASSERT_NE(Open(), nullptr);
    // Looked up again by the same index, which relies on the rebuilt crossword listing its cells
    // in the same order.
    EXPECT_EQ(Open()->GetLetterCells()[3]->CurrentLetter, "Q");
    ASSERT_NE(Selection().SelectedCell, nullptr);
    EXPECT_EQ(Selection().SelectedCell->X, x);
    EXPECT_EQ(Selection().SelectedCell->Y, y);
}

TEST_F(OptionsAndDarkMode, TheDeviceIsAskedAgainWhenTheGameComesBack) {
    Open(TargetGame::ZorvikCrosswords);
    auto& dark = *Injector().Get<Crosswords::DarkModeData>();
    EXPECT_FALSE(dark.IsUIDarkModeOn);
    int changed = 0;
    MetagameEvents::DeviceDarkModeChanged.Subscribe([&] { ++changed; });
    // Coming back with an unchanged device publishes nothing; the second return, after the device
    // turned dark, counts once.
    MetagameEvents::BackFromBackground.Publish();
    EXPECT_EQ(changed, 0);
    Device().DarkMode = true;
    MetagameEvents::BackFromBackground.Publish();
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(dark.IsUIDarkModeOn);
    EXPECT_TRUE(Log().Contains("IsDarkModeOn: True"));
    MetagameEvents::DeviceDarkModeChanged.UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
}

TEST_F(OptionsAndDarkMode, LumethStaysLightOnADarkDevice) {
    Device().DarkMode = true;
    Open(TargetGame::LumethCrosswords);
    // This game does not bind the dark mode data at all, so the test asks IsBound here, and the
    // light look is checked on the grid style instead.
    EXPECT_FALSE(Injector().IsBound<Crosswords::DarkModeData>());
    EXPECT_FALSE(Injector().Get<Crosswords::GridStyleData>()->Current->IsDarkMode);
}

}  // namespace
}  // namespace ScreensTests
