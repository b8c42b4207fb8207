/*
 * Builds the what's-new popup: a dimmed background, a card with badge and title, two states that
 * share the middle of the card, and a close button. The parts are stored in the view's fields, and
 * the buttons call back into the view through its pointer. The popup is returned with its content
 * hidden.
 */
#include "scenes/WhatsNewPopupBuilder.h"

#include <string>

#include "platform/ui/Text.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenSprites.h"
#include "screens/NewVersionPopupView.h"

namespace Crosswords::Scenes {
namespace {

using Assets::Scripts::Views::NewVersionPopupView;
using Engine::FontFace;
using Engine::GameObject;
using Engine::TextAnchor;
using K = ScreenKit;

constexpr int CardRadius = 44;

// A switch: the face shown while the setting is on turns it off, the other turns it on.
GameObject* SwitchFace(const char* name, GameObject* row, bool on, const ScreenPalette& palette,
                       NewVersionPopupView* view) {
    // Both faces get the same place at the right end of the row, so they lie on top of each other
    // and one is meant to be visible at a time.
    GameObject* object = K::Placed(name, row, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 84.0f});
    const Engine::Color color = on ? palette.Accent : palette.Divider;
    Engine::Graphic* pill = K::Rounded(object, color, 42, true);
    // Each face passes the opposite of the state it shows: "OnToOff" sends false and "OffToOn"
    // sends true.
    K::MakeButton(object, pill, color, on ? palette.AccentPressed : palette.SoftInk,
                  [view, on] { view->OnDisableDarkModeValueChanged(!on); });
    // Anchor and pivot move together, so the knob rests 8 units inside the right end when on and
    // inside the left end when off. The same 8 units remain above and below it: (84 - 68) / 2.
    GameObject* knob = K::Placed("Knob", object, {on ? 1.0f : 0.0f, 0.5f}, {on ? 1.0f : 0.0f, 0.5f},
                                 {on ? -8.0f : 8.0f, 0.0f}, {68.0f, 68.0f});
    K::Disc(knob, palette.Header);
    return object;
}

// `top` and `height` are measured within the parent state, not the card. Wrapped text has to fit
// that height, with the font size going from 40 down to 26.
Engine::Text* Paragraph(GameObject* parent, const char* term, float top, float height, const ScreenPalette& palette) {
    Engine::Text* text = K::FittedTerm(K::TopStrip("Text", parent, top, height, 56.0f), term, FontFace::Light, 40, 26,
                                       palette.SoftInk, TextAnchor::UpperCenter);
    text->Wrap = true;
    text->LineSpacing = 1.15f;
    return text;
}

}  // namespace

NewVersionPopupView* WhatsNewPopupBuilder::Build(GameObject* parent, const ScreenPalette& palette) {
    GameObject* root = K::Stretched("NewVersionPopupView", parent);
    auto* view = root->AddComponent<NewVersionPopupView>();
    view->ViewName = "NewVersionPopup";
    GameObject* content = K::Stretched("Content", root);
    view->Content = content;
    // Covers the whole screen behind the card and takes the taps there, so they do not reach what
    // lies below.
    K::Fill(K::Stretched("Dim", content), palette.Dim, true);

    GameObject* card = K::Placed("Card", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {880.0f, 760.0f});
    K::ShadowFor(card, CardRadius, 10.0f);
    K::Rounded(card, palette.Header, CardRadius, true);
    GameObject* badge = K::Placed("Badge", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -56.0f}, {150.0f, 150.0f});
    K::Disc(badge, palette.Accent);
    K::Icon(badge, ScreenSprites::Star(true), 96.0f, palette.AccentInk);
    K::FittedTerm(K::TopStrip("Title", card, 226.0f, 90.0f, 50.0f), "whatsnew_title", FontFace::SemiBold, 62, 40,
                  palette.Ink);

    // The insets keep the state between its neighbours: the title ends 226 + 90 = 316 units below
    // the card's top, and the close button reaches 56 + 124 = 180 above its bottom.
    GameObject* dark = K::Stretched("DisableDarkModeState", card, 0.0f, 200.0f, 0.0f, 330.0f);
    Paragraph(dark, "whatsnew_dark_text", 0.0f, 130.0f, palette);
    // The row ends 330 + 150 + 96 = 576 units below the card's top, 4 units above the close
    // button, so there is hardly room to make it taller.
    GameObject* row = K::TopStrip("DisableDarkModeRow", dark, 150.0f, 96.0f, 60.0f);
    K::FittedTerm(K::Stretched("Label", row, 0.0f, 0.0f, 180.0f, 0.0f), "options_disable_dark", FontFace::Regular, 42,
                  28, palette.Ink, TextAnchor::MiddleLeft);
    view->DisableDarkModeOnToOffButton = SwitchFace("OnToOff", row, true, palette, view);
    view->DisableDarkModeOffToOnButton = SwitchFace("OffToOn", row, false, palette, view);
    view->DisableDarkModeState = dark;

    // Takes the same area as the dark mode state, as its alternative; without a switch row the
    // text can have 230 units of height.
    GameObject* options = K::Stretched("NewDesignInOptionsState", card, 0.0f, 200.0f, 0.0f, 330.0f);
    Paragraph(options, "whatsnew_options_text", 0.0f, 230.0f, palette);
    view->NewDesignInOptionsState = options;

    GameObject* close = K::Placed("CloseButton", card, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 56.0f}, {560.0f, 124.0f});
    Engine::Graphic* face = K::Rounded(close, palette.Accent, 62, true);
    K::MakeButton(close, face, palette.Accent, palette.AccentPressed, [view] { view->OnClose(); });
    K::FittedTerm(K::Stretched("Label", close, 30.0f, 0.0f, 30.0f, 4.0f), "whatsnew_close", FontFace::SemiBold, 48, 30,
                  palette.AccentInk);

    // The root with the view stays active; only what the player sees is hidden.
    content->SetActive(false);
    return view;
}

}  // namespace Crosswords::Scenes
