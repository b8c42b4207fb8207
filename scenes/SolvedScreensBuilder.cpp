/*
 * Builds the solved view, the progress displays and the sounds, each through its own static
 * method, so that a caller takes just the pieces its game needs. Objects are laid out through
 * ScreenKit, and the finished parts are then stored in the fields of the view or data component
 * they belong to. Taps go back to the solved view through listeners that hold its pointer. The
 * order of calls matters for the sounds: BuildAudio returns the source that AddClickSounds takes,
 * and AddClickSounds reaches only buttons that already exist.
 */
#include "scenes/SolvedScreensBuilder.h"

#include <string>

#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "scenes/KeyboardBuilder.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenSprites.h"
#include "screens/AudioManager.h"
#include "screens/ButtonClickSound.h"
#include "screens/CrosswordSolvedView.h"
#include "screens/ProgressPopupData.h"
#include "screens/ProgressStrip.h"
#include "screens/RippleButton.h"
#include "screens/RippleEffect.h"
#include "screens/WinningAnimationData.h"

namespace Crosswords::Scenes {
namespace {

using Assets::Scripts::Views::CrosswordSolvedView;
using Engine::FontFace;
using Engine::GameObject;
using K = ScreenKit;

// Also the depth by which a sheet reaches below the screen, so a change here moves the next
// button's offset with it.
constexpr int CardRadius = 44;

// The sheet of one state: across the bottom of the screen over the keyboard,
// so that the whole grid stays in sight while its words light up. Its lower
// corners lie below the screen's edge.
constexpr float SheetHeight = KeyboardBuilder::VerticalHeight;
// Returns the card, since the texts go on it; the state is its parent, which the caller fetches
// with Parent().
GameObject* StateCard(const char* name, GameObject* content, const ScreenPalette& palette) {
    GameObject* state = K::Stretched(name, content);
    GameObject* card = GameObject::CreateUI("Card", state);
    Engine::RectTransform* rect = card->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    // The extra 44 units of height are cancelled by the shift down: the top edge lies at -44 +
    // (SheetHeight + 44) = SheetHeight above the screen's bottom.
    rect->SetSizeDelta({0.0f, SheetHeight + CardRadius});
    rect->SetAnchoredPosition({0.0f, -static_cast<float>(CardRadius)});
    K::ShadowFor(card, CardRadius, -10.0f);
    K::Rounded(card, palette.Header, CardRadius, true);
    return card;
}

GameObject* Badge(GameObject* card, float y, const ScreenPalette& palette) {
    GameObject* badge = K::Placed("Badge", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {140.0f, 140.0f});
    K::Disc(badge, palette.Success);
    K::Icon(badge, ScreenSprites::Check(), 100.0f, palette.AccentInk);
    return badge;
}

}  // namespace

void SolvedScreensBuilder::BuildWinningAnimation(GameObject* managers, GameObject* viewsContainer, GameObject* header,
                                                 Assets::Scripts::Managers::CrosswordProgressManager* progress,
                                                 const ScreenPalette& palette) {
    GameObject::Create("WinningAnimationData", managers)->AddComponent<Assets::Scripts::Views::WinningAnimationData>();

    GameObject* root = K::Stretched("CrosswordSolvedView", viewsContainer);
    auto* view = root->AddComponent<CrosswordSolvedView>();
    view->ViewName = "CrosswordSolved";
    GameObject* content = K::Stretched("Content", root);
    view->Content = content;
    // Clear, but every tap lands here: the grid takes no input while the view is up.
    GameObject* screen = K::Stretched("ScreenButton", content);
    // Made before the two states, so it lies beneath them and does not cover the next button.
    Engine::Image* catcher = K::Fill(screen, Engine::Color::Clear(), true);
    K::MakeButton(screen, catcher, Engine::Color::Clear(), Engine::Color::Clear(), [view] { view->OnScreenClicked(); });

    // Measured down from the card's top, the badge takes 34 to 174, the title 186 to 276, the text
    // 276 to 336 and the hint 340 to 394.
    GameObject* solved = StateCard("SolvedState", content, palette);
    Badge(solved, -34.0f, palette);
    K::FittedTerm(K::TopStrip("Title", solved, 186.0f, 90.0f, 50.0f), "solved_title", FontFace::SemiBold, 66, 40,
                  palette.Ink);
    K::FittedTerm(K::TopStrip("Text", solved, 276.0f, 60.0f, 60.0f), "solved_view_text", FontFace::Light, 40, 26,
                  palette.SoftInk);
    K::FittedTerm(K::TopStrip("Hint", solved, 340.0f, 54.0f, 60.0f), "solved_view_tap", FontFace::Regular, 34, 22,
                  palette.Accent);
    // The view gets the whole state and not the card, so that the card's shadow is switched along
    // with it.
    view->SolvedState = solved->Parent();

    GameObject* next = StateCard("NextState", content, palette);
    K::FittedTerm(K::TopStrip("Title", next, 40.0f, 90.0f, 50.0f), "next_title", FontFace::SemiBold, 64, 40,
                  palette.Ink);
    K::FittedTerm(K::TopStrip("Text", next, 130.0f, 60.0f, 60.0f), "next_text", FontFace::Light, 40, 26,
                  palette.SoftInk);
    // The card's lowest 44 units are off the screen, so an offset of 44 + 44 = 88 leaves the
    // button 44 units above the screen's edge.
    GameObject* button = K::Placed("NextPuzzleButton", next, {0.5f, 0.0f}, {0.5f, 0.0f},
                                   {0.0f, 44.0f + static_cast<float>(CardRadius)}, {720.0f, 160.0f});
    K::ShadowFor(button, 80, 8.0f);
    auto* face = K::Rounded(button, palette.Accent, 80, true);
    // Clips the ripple circle, which at 900 units across is larger than the 720 by 160 button, to
    // the button's rectangle.
    button->AddComponent<Engine::RectMask2D>();
    auto* next_button = button->AddComponent<Assets::Scripts::Views::RippleButton>();
    next_button->TargetGraphic = face;
    next_button->NormalColor = Engine::Color::White();
    next_button->PressedColor = Engine::Color(0.85f, 0.85f, 0.85f, 1.0f);
    next_button->OnClick.AddListener([view] { view->OnNextPuzzleButtonClicked(); });
    // Added before the label, so that the label is drawn over the ripple.
    GameObject* circle = K::Placed("RippleCircle", button, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 900.0f});
    K::Disc(circle, Engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
    auto* ripple = button->AddComponent<Assets::Scripts::Views::RippleEffect>();
    ripple->RippleCircle = circle;
    K::FittedTerm(K::Stretched("Label", button, 40.0f, 0.0f, 40.0f, 4.0f), "next_button", FontFace::SemiBold, 60, 36,
                  palette.AccentInk);
    view->NextState = next->Parent();
    view->NextState->SetActive(false);

    // The filled share of the grid along the header's lower edge.
    GameObject* strip = GameObject::CreateUI("ProgressStrip", header);
    Engine::RectTransform* rect = strip->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, 8.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* component = strip->AddComponent<Assets::Scripts::Views::Zorvik::ProgressStrip>();
    component->CrosswordProgressManager = progress;
    // Both horizontal anchors and the pivot are at the left edge and the width is 0, so a bar
    // starts empty and grows to the right when its width is set. Vertically it stretches over the
    // whole strip.
    auto bar = [&](const char* name, Engine::Color color) {
        GameObject* part = GameObject::CreateUI(name, strip);
        Engine::RectTransform* r = part->GetRectTransform();
        r->SetAnchorMin({0.0f, 0.0f});
        r->SetAnchorMax({0.0f, 1.0f});
        r->SetPivot({0.0f, 0.5f});
        r->SetSizeDelta({0.0f, 0.0f});
        r->SetAnchoredPosition({0.0f, 0.0f});
        K::Fill(part, color);
        return r;
    };
    component->BlackStrip = bar("BlackStrip", palette.Ink);
    // Made second, so the red bar is drawn over the black one.
    component->RedStrip = bar("RedStrip", palette.Accent);
    // A child of the red bar, anchored to its right end, so the tip follows that end as the bar
    // changes width. Its top edge hangs 14 units below the bar.
    GameObject* tip = K::Placed("Tip", component->RedStrip->GetGameObject(), {1.0f, 0.0f}, {0.5f, 1.0f},
                                {0.0f, -14.0f}, {136.0f, 64.0f});
    K::Rounded(tip, palette.Ink, 32);
    component->Percentage = K::Label(K::Stretched("Percentage", tip), "0%", FontFace::SemiBold, 34, palette.AccentInk);
    tip->SetActive(false);
    component->Tip = tip;
}

// The data component sits under the managers and not on the popup, so hiding the popup leaves it
// active.
void SolvedScreensBuilder::BuildProgressPopup(GameObject* managers, GameObject* popups, const ScreenPalette& palette) {
    auto* data = GameObject::Create("ProgressPopupData", managers)->AddComponent<Assets::Scripts::Views::ProgressPopupData>();
    // The popup shown and hidden holds the card and its shadow, so that both go together.
    GameObject* holder = K::Stretched("ProgressPopup", popups);
    GameObject* popup = K::Placed("Card", holder, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -200.0f}, {520.0f, 150.0f});
    // A radius of 75 is half the card's height of 150, so the ends are half circles.
    K::ShadowFor(popup, 75, 10.0f);
    K::Rounded(popup, palette.Header, 75);
    GameObject* badge = K::Placed("Badge", popup, {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 0.0f}, {102.0f, 102.0f});
    K::Disc(badge, palette.Success);
    K::Icon(badge, ScreenSprites::Check(), 72.0f, palette.AccentInk);
    // The left inset of 146 clears the badge, which ends at 24 + 102 = 126, by 20 units.
    K::FittedTerm(K::Stretched("Label", popup, 146.0f, 0.0f, 170.0f, 0.0f), "progress_popup_label", FontFace::Regular,
                  40, 26, palette.SoftInk, Engine::TextAnchor::MiddleLeft);
    // Right-aligned, so the number keeps its distance of 34 units from the card's edge however
    // many digits it has.
    data->PercentageSolvedValue = K::Label(K::Placed("Value", popup, {1.0f, 0.5f}, {1.0f, 0.5f}, {-34.0f, 0.0f},
                                                     {150.0f, 100.0f}),
                                           "0%", FontFace::SemiBold, 56, palette.Success, Engine::TextAnchor::MiddleRight);
    holder->SetActive(false);
    data->ProgressPopup = holder;
}

Engine::AudioSource* SolvedScreensBuilder::BuildAudio(GameObject* managers) {
    GameObject* object = GameObject::Create("AudioManager", managers);
    // Filled in while inactive: the manager takes its source and volume when it wakes.
    object->SetActive(false);
    auto* source = object->AddComponent<Engine::AudioSource>();
    auto* audio = object->AddComponent<Assets::Scripts::Managers::AudioManager>();
    audio->SoundsAudioSource = source;
    audio->CrosswordSolvedClip = Engine::AudioClip::Get("sounds/crossword_solved");
    audio->WordFilledClip = Engine::AudioClip::Get("sounds/word_filled");
    audio->KeyClip = Engine::AudioClip::Get("sounds/key");
    // Clips are indexed from 'a': 'c' gives index 2 and "sounds/pencil_c". The array needs 26
    // places.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        audio->PencilClips[static_cast<std::size_t>(letter - 'a')] =
            Engine::AudioClip::Get(std::string("sounds/pencil_") + letter);
    object->SetActive(true);
    return source;
}

// Call it once per root, after the buttons are built: nothing checks for an existing
// ButtonClickSound, so a second call would add another to each button, and buttons made later get
// none.
void SolvedScreensBuilder::AddClickSounds(GameObject* root, Engine::AudioSource* source) {
    const Engine::AudioClip* click = Engine::AudioClip::Get("sounds/button_click");
    for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>(true)) {
        auto* sound = button->GetGameObject()->AddComponent<Assets::Plugins::ButtonSoundsEditor::ButtonClickSound>();
        sound->AudioSource = source;
        sound->ClickSound = click;
    }
}

}  // namespace Crosswords::Scenes
