/*
 * Lays out the options screen as a column of cards and connects each control to the options view
 * or to a widget on its card. Build keeps a running top offset, adds the optional cards the
 * profile asks for and passes the final height to HeightFit. The helpers create the faces for both
 * states of a control and hand them to the view or widget, which shows the right one later; the
 * builder itself reads no setting. Callbacks capture plain pointers, so view and widgets must live
 * as long as their buttons.
 */
#include "scenes/OptionsScreenBuilder.h"

#include <array>
#include <functional>
#include <string>

#include "look/HeightFit.h"
#include "look/OffsetItem.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "scenes/GameplayScreenBuilder.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenSprites.h"
#include "screens/OptionsLanguageWidget.h"
#include "screens/OptionsStarsWidget.h"
#include "screens/OptionsView.h"

namespace Crosswords::Scenes {
namespace {

using Assets::Scripts::Build::GameProfile;
using Assets::Scripts::Views::OptionsView;
using Engine::FontFace;
using Engine::GameObject;
using Engine::TextAnchor;
using K = ScreenKit;

// Shared with the gameplay screen, so the header doesn't change its height between the two.
constexpr float HeaderHeight = GameplayScreenBuilder::HeaderHeight;
constexpr int CardRadius = 40;

// Takes the typed view because the back button calls its OnBack directly.
void Header(GameObject* content, OptionsView* view, const ScreenPalette& palette) {
    GameObject* header = K::TopStrip("Header", content, 0.0f, HeaderHeight);
    K::Fill(header, palette.Header, true);
    GameObject* back = K::Placed("BackButton", header, {0.0f, 0.5f}, {0.0f, 0.5f}, {28.0f, 0.0f},
                                 {GameplayScreenBuilder::HeaderButtonSize, GameplayScreenBuilder::HeaderButtonSize});
    Engine::Image* face = K::Disc(back, palette.Background, true);
    K::MakeButton(back, face, palette.Background, palette.Divider, [view] { view->OnBack(); });
    K::Icon(back, ScreenSprites::ChevronLeft(), 68.0f, palette.Ink);
    K::FittedTerm(K::Stretched("Title", header, 180.0f, 0.0f, 180.0f, 0.0f), "options_title", FontFace::SemiBold, 52,
                  30, palette.Ink);
}

// top is measured from the top of the content, with the header included. The face takes taps even
// though a card has no action, so that they end there; controls added later lie over it.
GameObject* Card(const char* name, GameObject* content, float top, float height, const ScreenPalette& palette) {
    GameObject* card = K::TopStrip(name, content, top, height, 60.0f);
    K::ShadowFor(card, CardRadius, 8.0f);
    K::Rounded(card, palette.Header, CardRadius, true);
    return card;
}

// A label at the left of a row.
void RowLabel(GameObject* row, const char* term, float right, const ScreenPalette& palette) {
    // right is the margin kept free for the control. The callers pass 230: the switch takes 40 +
    // 150 = 190 from the right edge, which leaves 40 between the two.
    K::FittedTerm(K::Stretched("Label", row, 44.0f, 0.0f, right, 0.0f), term, FontFace::Regular, 44, 28, palette.Ink,
                  TextAnchor::MiddleLeft);
}

// A switch at the right of a row: the face shown while the setting is on
// turns it off, the other one turns it on.
std::pair<GameObject*, GameObject*> Toggle(GameObject* row, const ScreenPalette& palette,
                                           std::function<void(bool)> set) {
    // Here on is the state a face stands for, not the one it leads to. The helper captures by
    // reference because it is used only inside Toggle, while the button callback copies set and
    // on, which it needs after Toggle has returned.
    auto face = [&](const char* name, bool on) {
        GameObject* object =
            K::Placed(name, row, {1.0f, 0.5f}, {1.0f, 0.5f}, {-40.0f, 0.0f}, {150.0f, 84.0f});
        const Engine::Color color = on ? palette.Accent : palette.Divider;
        Engine::Graphic* pill = K::Rounded(object, color, 42, true);
        // Passes the opposite of the state shown: a tap on the accent-coloured "OnToOff" face
        // calls set(false).
        K::MakeButton(object, pill, color, on ? palette.AccentPressed : palette.SoftInk, [set, on] { set(!on); });
        // Anchor and pivot move to the same side, right for on and left for off. The inset of 8
        // equals the space above and below the knob, (84 - 68) / 2.
        GameObject* knob = K::Placed("Knob", object, {on ? 1.0f : 0.0f, 0.5f}, {on ? 1.0f : 0.0f, 0.5f},
                                     {on ? -8.0f : 8.0f, 0.0f}, {68.0f, 68.0f});
        K::Disc(knob, palette.Header);
        return object;
    };
    // The face for on comes first, and callers unpack the pair in that order. Both lie in the same
    // place and are still active here; showing just one is left to the view.
    return {face("OnToOff", true), face("OffToOn", false)};
}

// Three numbered choices; the selection mark of the chosen one lies over it.
std::array<GameObject*, 3> Choices(GameObject* parent, float top, const ScreenPalette& palette,
                                   std::function<void(int)> choose) {
    // marks is indexed from zero while the choices count from one, so the mark of choice 3 is
    // marks[2].
    std::array<GameObject*, 3> marks{};
    for (int n = 1; n <= 3; ++n) {
        GameObject* chip = GameObject::CreateUI("Choice" + std::to_string(n), parent);
        Engine::RectTransform* rect = chip->GetRectTransform();
        // Each chip gets a third of the width; the second spans 1/3 to 2/3. The size delta of -24
        // takes 12 from either side, so neighbours stand 24 apart on any screen width.
        rect->SetAnchorMin({static_cast<float>(n - 1) / 3.0f, 1.0f});
        rect->SetAnchorMax({static_cast<float>(n) / 3.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({-24.0f, 110.0f});
        rect->SetAnchoredPosition({0.0f, -top});
        Engine::Graphic* face = K::Rounded(chip, palette.Soft, 30, true);
        // Reports the number as shown, from 1 to 3, not the array index.
        K::MakeButton(chip, face, palette.Soft, palette.SoftPressed, [choose, n] { choose(n); });
        K::Label(K::Stretched("Number", chip), std::to_string(n), FontFace::SemiBold, 52, palette.Ink);
        // Covers the chip completely, including its number, and so has to repeat the number in the
        // ink for the accent colour. Choosing another option then only means switching marks on
        // and off.
        GameObject* mark = K::Stretched("Selected", chip);
        K::Rounded(mark, palette.Accent, 30);
        K::Label(K::Stretched("Number", mark), std::to_string(n), FontFace::SemiBold, 52, palette.AccentInk);
        // No choice is marked at first; the view receives the marks and can show the one that
        // matches the stored setting.
        mark->SetActive(false);
        marks[static_cast<std::size_t>(n - 1)] = mark;
    }
    return marks;
}

// Unlike the button of the same name on the menu screens, this one is placed by its top edge and
// stretches with its parent between margins of 60. The radius of 65 is half its height.
GameObject* WideButton(const char* name, GameObject* parent, float top, const char* term, const ScreenPalette& palette,
                       std::function<void()> onClick) {
    GameObject* button = K::TopStrip(name, parent, top, 130.0f, 60.0f);
    K::ShadowFor(button, 65, 6.0f);
    Engine::Graphic* face = K::Rounded(button, palette.Soft, 65, true);
    K::MakeButton(button, face, palette.Soft, palette.SoftPressed, std::move(onClick));
    K::FittedTerm(K::Stretched("Label", button, 40.0f, 0.0f, 40.0f, 0.0f), term, FontFace::SemiBold, 46, 28,
                  palette.Ink);
    return button;
}

// Puts a label over a row of icon and slider. The view receives the icon faces and the slider, so
// it can set the slider and swap the faces.
void SoundRow(GameObject* card, OptionsView* view, bool withSilentFace, const ScreenPalette& palette) {
    K::FittedTerm(K::TopStrip("Label", card, 26.0f, 70.0f, 44.0f), "options_sounds", FontFace::Regular, 44, 28,
                  palette.Ink, TextAnchor::MiddleLeft);
    GameObject* row = K::Stretched("Volume", card, 0.0f, 20.0f, 0.0f, 100.0f);
    GameObject* icon = K::Placed("Icon", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {90.0f, 90.0f});
    // The view switches whole objects, not images, so the object behind the returned icon is
    // stored.
    view->SoundsIconOn = K::Icon(icon, ScreenSprites::Speaker(true), 90.0f, palette.Accent)->GetGameObject();
    // Only a game whose options follow the volume with the icon has the silent face.
    if (withSilentFace) {
        // Lies in the same holder at the same size as the first icon, so swapping them doesn't
        // move anything. It starts hidden to avoid showing both.
        view->SoundsIconOff = K::Icon(icon, ScreenSprites::Speaker(false), 90.0f, palette.SoftInk)->GetGameObject();
        view->SoundsIconOff->SetActive(false);
    }
    // The icon ends at 40 + 90 = 130, so the slider begins 40 units after it. The right margin of
    // 60 leaves room for half the handle, 36, at the full volume.
    GameObject* slider = K::Stretched("Slider", row, 170.0f, 0.0f, 60.0f, 0.0f);
    // An invisible face over the whole slider catches taps and drags; the visible track is only 16
    // high and would be hard to hit.
    K::Fill(slider, Engine::Color::Clear(), true);
    GameObject* track = GameObject::CreateUI("Track", slider);
    Engine::RectTransform* trackRect = track->GetRectTransform();
    trackRect->SetAnchorMin({0.0f, 0.5f});
    trackRect->SetAnchorMax({1.0f, 0.5f});
    trackRect->SetSizeDelta({0.0f, 16.0f});
    K::Rounded(track, palette.Divider, 8);
    GameObject* fillArea = K::Stretched("FillArea", slider);
    GameObject* fill = GameObject::CreateUI("Fill", fillArea);
    Engine::RectTransform* fillRect = fill->GetRectTransform();
    // Begins with zero width at the left edge. The pivot at the left makes any width it is given
    // later grow to the right.
    fillRect->SetAnchorMin({0.0f, 0.5f});
    fillRect->SetAnchorMax({0.0f, 0.5f});
    fillRect->SetPivot({0.0f, 0.5f});
    fillRect->SetSizeDelta({0.0f, 16.0f});
    K::Rounded(fill, palette.Accent, 8);
    GameObject* handleArea = K::Stretched("HandleArea", slider);
    // The pivot is in the middle, so the centre of the handle, and not its edge, marks the value.
    GameObject* handle = K::Placed("Handle", handleArea, {0.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
    // A ring in the accent colour around a light centre (a shadow would stay behind when it moves).
    K::Disc(handle, palette.Accent);
    K::Disc(K::Stretched("Centre", handle, 14.0f, 14.0f, 14.0f, 14.0f), palette.Header);
    // Added after its parts because it needs their rectangles. The listener is attached last, once
    // the slider knows both.
    auto* control = slider->AddComponent<Engine::Slider>();
    control->FillRect = fillRect;
    control->HandleRect = handle->GetRectTransform();
    control->OnValueChanged.AddListener([view](float value) { view->OnSoundsVolumeChanged(value); });
    view->SoundsVolumeSlider = control;
}

// Places everything by distance from the card's top: clue label from 24, its choices from 100 to
// 210, font label from 236, its choices from 312 to 422, previews from 452. Moving one block means
// shifting those below it and the card height in Build.
void StyleCard(GameObject* card, OptionsView* view, const ScreenPalette& palette) {
    K::FittedTerm(K::TopStrip("ClueLabel", card, 24.0f, 64.0f, 44.0f), "options_clue_style", FontFace::Regular, 44,
                  28, palette.Ink, TextAnchor::MiddleLeft);
    // The holders of both groups span the card's full height and only narrow its sides. This is
    // why Choices gets 100 and 312 as tops measured from the card.
    GameObject* clues = K::Stretched("ClueStyles", card, 32.0f, 0.0f, 32.0f, 0.0f);
    view->ClueStyleSelections = Choices(clues, 100.0f, palette, [view](int n) { view->OnClueStyleOptionNumberChanged(n); });
    K::FittedTerm(K::TopStrip("FontLabel", card, 236.0f, 64.0f, 44.0f), "options_font_style", FontFace::Regular, 44, 28,
                  palette.Ink, TextAnchor::MiddleLeft);
    GameObject* fonts = K::Stretched("FontStyles", card, 32.0f, 0.0f, 32.0f, 0.0f);
    view->FontStyleSelections = Choices(fonts, 312.0f, palette, [view](int n) { view->OnFontStyleOptionNumberChanged(n); });
    // The previews: the light look large, the dark one beside it.
    GameObject* previews = K::Stretched("Previews", card, 44.0f, 30.0f, 44.0f, 452.0f);
    GameObject* light = GameObject::CreateUI("PreviewImage", previews);
    Engine::RectTransform* lightRect = light->GetRectTransform();
    // The light preview takes 62 percent of the width. With a centred pivot, 12 less width and a
    // shift of -6 keep the left edge in place and draw the right edge in by 12; the dark one
    // mirrors this, so the gap is 24.
    lightRect->SetAnchorMin({0.0f, 0.0f});
    lightRect->SetAnchorMax({0.62f, 1.0f});
    lightRect->SetSizeDelta({-12.0f, 0.0f});
    lightRect->SetAnchoredPosition({-6.0f, 0.0f});
    view->PreviewImage = light->AddComponent<Engine::Image>();
    // The images fit inside their areas without distortion, whatever the proportions of the card.
    view->PreviewImage->PreserveAspect = true;
    GameObject* dark = GameObject::CreateUI("PreviewImageDarkMode", previews);
    Engine::RectTransform* darkRect = dark->GetRectTransform();
    darkRect->SetAnchorMin({0.62f, 0.0f});
    darkRect->SetAnchorMax({1.0f, 1.0f});
    darkRect->SetSizeDelta({-12.0f, 0.0f});
    darkRect->SetAnchoredPosition({6.0f, 0.0f});
    view->PreviewImageDarkMode = dark->AddComponent<Engine::Image>();
    view->PreviewImageDarkMode->PreserveAspect = true;
    for (int clue = 1; clue <= 3; ++clue)
        for (int font = 1; font <= 3; ++font) {
            const std::string suffix = "clue" + std::to_string(clue) + "-font" + std::to_string(font);
            // Packs the pair into one index with the font running fastest: clue 2 with font 3 is
            // (2 - 1) * 3 + 2 = 5 and loads "previews/en-clue2-font3". A reader of these arrays
            // has to use the same formula.
            const std::size_t index = static_cast<std::size_t>((clue - 1) * 3 + (font - 1));
            view->PreviewsEn[index] = Engine::Sprite::Load("previews/en-" + suffix);
            view->PreviewsDe[index] = Engine::Sprite::Load("previews/de-" + suffix);
        }
    // The dark previews differ by font alone, so three per language are enough and the index is
    // simply font - 1.
    for (int font = 1; font <= 3; ++font) {
        view->PreviewsEnDarkMode[static_cast<std::size_t>(font - 1)] =
            Engine::Sprite::Load("previews/en-dark-font" + std::to_string(font));
        view->PreviewsDeDarkMode[static_cast<std::size_t>(font - 1)] =
            Engine::Sprite::Load("previews/de-dark-font" + std::to_string(font));
    }
}

// The widget on the card handles the stars, while the view is needed just for the contact action
// of the low ratings.
void RateCard(GameObject* card, OptionsView* view, const ScreenPalette& palette) {
    auto* widget = card->AddComponent<Assets::Scripts::Views::OptionsStarsWidget>();
    widget->StarActive = ScreenSprites::Star(true);
    widget->StarInactive = ScreenSprites::Star(false);
    const Engine::Color gold = Engine::Color::FromRgba8(0xF2, 0xB1, 0x2E);
    // The holder is kept in the widget, not the text, so the whole tip can be hidden at once.
    GameObject* tip = K::TopStrip("YourReviewTip", card, 24.0f, 70.0f, 44.0f);
    K::FittedTerm(tip, "options_rate_tip", FontFace::Regular, 44, 28, palette.Ink);
    widget->YourReviewTip = tip;
    GameObject* stars = K::Placed("Stars", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -110.0f}, {700.0f, 130.0f});
    for (int i = 0; i < 5; ++i) {
        // Steps of 142 with stars of 130 leave gaps of 12; the fifth ends at 4 * 142 + 130 = 698
        // within the row of 700.
        GameObject* star = K::Placed("Star" + std::to_string(i + 1), stars, {0.0f, 0.5f}, {0.0f, 0.5f},
                                     {static_cast<float>(i) * 142.0f, 0.0f}, {130.0f, 130.0f});
        Engine::Image* image = K::Fill(star, gold, true);
        // Stars start empty. The image is also stored in the widget, which can then exchange the
        // sprite for the active one.
        image->SetSprite(widget->StarInactive);
        // Passes the index from zero, so the third star reports 2. The same index finds its image
        // in Stars and its entry in StarStates.
        K::MakeButton(star, image, gold, gold, [widget, i] { widget->OnStarsSelected(i); });
        widget->Stars.push_back(image);
    }
    GameObject* states = K::Stretched("StarStates", card, 44.0f, 20.0f, 44.0f, 250.0f);
    widget->StarStatesRoot = states;
    for (int i = 0; i < 5; ++i) {
        // Four and five stars lead to writing a review, one to three to contacting support.
        const bool high = i >= 3;
        // The five states lie on top of one another in the same area, so the widget has to show
        // one at a time or hide them together through StarStatesRoot.
        GameObject* state = K::Stretched("State" + std::to_string(i + 1), states);
        K::FittedTerm(K::TopStrip("Text", state, 0.0f, 64.0f), high ? "options_rate_high" : "options_rate_low",
                      FontFace::Light, 38, 24, palette.SoftInk);
        WideButton("ActionButton", state, 76.0f, high ? "options_write_review" : "options_contact", palette,
                   high ? std::function<void()>([widget] { widget->OnWriteReview(); })
                        : std::function<void()>([widget, view] {
                              // The widget is told first and the view second; both handlers run on
                              // one tap.
                              widget->OnEmailCustomerServices();
                              view->OnEmailCustomerServices();
                          }));
        widget->StarStates.push_back(state);
    }
    GameObject* noThanks = K::Placed("NoThanksButton", card, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -24.0f}, {240.0f, 70.0f});
    // An invisible face is still needed, as a button without a graphic has nothing to be tapped or
    // tinted.
    Engine::Image* noThanksFace = K::Fill(noThanks, Engine::Color::Clear(), true);
    K::MakeButton(noThanks, noThanksFace, Engine::Color::Clear(), palette.Soft, [widget] { widget->OnNoThanks(); });
    K::FittedTerm(K::Stretched("Label", noThanks), "options_no_thanks", FontFace::Regular, 34, 22, palette.SoftInk);
    widget->NoThanksButton = noThanks;
}

// Takes no view: the widget on the card receives the taps and holds the marks itself.
void LanguageCard(GameObject* card, const ScreenPalette& palette) {
    auto* widget = card->AddComponent<Assets::Scripts::Views::OptionsLanguageWidget>();
    K::FittedTerm(K::TopStrip("Label", card, 24.0f, 64.0f, 44.0f), "options_language", FontFace::Regular, 44, 28,
                  palette.Ink, TextAnchor::MiddleLeft);
    GameObject* choices = K::Stretched("Languages", card, 32.0f, 0.0f, 32.0f, 0.0f);
    const std::array<std::pair<const char*, const char*>, 2> languages{{{"English", "language_english"},
                                                                          {"German", "language_german"}}};
    for (int i = 0; i < 2; ++i) {
        GameObject* chip = GameObject::CreateUI(std::string(languages[static_cast<std::size_t>(i)].first) + "Button", choices);
        Engine::RectTransform* rect = chip->GetRectTransform();
        // Two halves instead of the thirds in Choices, with the same height and the same gap of
        // 24.
        rect->SetAnchorMin({static_cast<float>(i) / 2.0f, 1.0f});
        rect->SetAnchorMax({static_cast<float>(i + 1) / 2.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({-24.0f, 110.0f});
        rect->SetAnchoredPosition({0.0f, -100.0f});
        Engine::Graphic* face = K::Rounded(chip, palette.Soft, 30, true);
        // i is copied, since the loop variable is gone when the button is tapped. Index 0 is
        // English here and in the assignment of the marks below, so the two must change together.
        K::MakeButton(chip, face, palette.Soft, palette.SoftPressed, [widget, i] {
            if (i == 0)
                widget->OnEnglishButtonClicked();
            else
                widget->OnGermanButtonClicked();
        });
        K::FittedTerm(K::Stretched("Name", chip), languages[static_cast<std::size_t>(i)].second, FontFace::SemiBold, 46,
                      28, palette.Ink);
        // Repeats the language name in the accent ink because it covers the one on the chip. Both
        // marks are left active here; hiding the one that isn't chosen falls to the widget.
        GameObject* mark = K::Stretched("Selected", chip);
        K::Rounded(mark, palette.Accent, 30);
        K::FittedTerm(K::Stretched("Name", mark), languages[static_cast<std::size_t>(i)].second, FontFace::SemiBold, 46,
                      28, palette.AccentInk);
        (i == 0 ? widget->EnglishSelectedState : widget->GermanSelectedState).push_back(mark);
    }
}

}  // namespace

// Menu and audio manager are only stored in the view, so nothing is called on them while the
// screen is built.
OptionsView* OptionsScreenBuilder::Build(GameObject* container, const GameProfile& profile,
                                         Assets::Scripts::Views::ViewBase* menu,
                                         Assets::Scripts::Managers::AudioManager* audio) {
    const ScreenPalette& palette = profile.Palette;
    GameObject* root = K::Stretched("OptionsView", container);
    auto* view = root->AddComponent<OptionsView>();
    view->ViewName = "Options";
    view->MenuView = menu;
    view->AudioManager = audio;
    view->SupportEmail = std::string(profile.SupportEmail);
    // The clip for font style n is stored at n - 1, the same shift as for the selection marks.
    for (int n = 1; n <= 3; ++n)
        view->FontSelectAudioClips[static_cast<std::size_t>(n - 1)] =
            Engine::AudioClip::Get("sounds/font_style_" + std::to_string(n));
    GameObject* content = K::Stretched("Content", root);
    view->Content = content;
    // Made before header and cards so that it lies under them, and it takes the taps that miss
    // them.
    K::Fill(K::Stretched("Background", content), palette.Background, true);
    auto* safe = content->AddComponent<OffsetItem>();
    safe->TopOffset = OffsetSize::SafeArea;
    safe->HasBottomOffset = safe->HasLeftOffset = safe->HasRightOffset = true;
    Header(content, view, palette);

    // Each step below is the card's height plus a gap of 30: 230 gives 260, 140 gives 170. A
    // changed height has to be changed in both places.
    float top = HeaderHeight + 50.0f;
    // The style flag also decides about the silent icon, so a game without style options keeps the
    // plain speaker.
    SoundRow(Card("SoundCard", content, top, 230.0f, palette), view, profile.HasStyleOptions, palette);
    top += 260.0f;
    GameObject* skip = Card("SkipCard", content, top, 140.0f, palette);
    RowLabel(skip, "options_skip", 230.0f, palette);
    // The order must match the pair from Toggle, face for on first; swapped, the switch would show
    // the opposite of the setting.
    std::tie(view->SkipOnToOffButton, view->SkipOffToOnButton) =
        Toggle(skip, palette, [view](bool on) { view->OnSkipCompletedFieldsValueChanged(on); });
    top += 170.0f;
    // The offset advances inside the block, so a game without these cards gets no hole and the
    // next card moves up.
    if (profile.HasStyleOptions) {
        StyleCard(Card("StyleCard", content, top, 760.0f, palette), view, palette);
        top += 790.0f;
        GameObject* dark = Card("DarkModeCard", content, top, 140.0f, palette);
        // The setting is worded as a negative: on means that dark mode is disabled, and the
        // callback passes that value unchanged.
        RowLabel(dark, "options_disable_dark", 230.0f, palette);
        std::tie(view->DisableDarkModeOnToOffButton, view->DisableDarkModeOffToOnButton) =
            Toggle(dark, palette, [view](bool on) { view->OnDisableDarkModeValueChanged(on); });
        top += 170.0f;
    }
    if (profile.HasRatingAndLanguageOptions) {
        RateCard(Card("RateCard", content, top, 460.0f, palette), view, palette);
        top += 490.0f;
        LanguageCard(Card("LanguageCard", content, top, 240.0f, palette), palette);
        top += 270.0f;
    }
    // The height given to HeightFit below repeats this button's extra 10 and its height of 130,
    // then adds 40 as bottom space. Without optional cards that is 660 more than the header: 50 +
    // 260 + 170 + 10 + 130 + 40.
    WideButton("ContactButton", content, top + 10.0f, "options_contact", palette, [view] { view->OnEmailCustomerServices(); });
    // Every row still shows on a short screen.
    content->AddComponent<HeightFit>()->ContentHeight = top + 10.0f + 130.0f + 40.0f;
    return view;
}

}  // namespace Crosswords::Scenes
