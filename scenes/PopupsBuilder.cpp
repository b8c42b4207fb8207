/*
 * Builds the object trees of the hint, skip-confirmation and solved popups, and ties their buttons
 * to the view or to callbacks. Dim and Card supply the parts that the hint and confirmation popups
 * share, while the solved popup puts a clear blocker in place of the dim. The hint popup holds two
 * complete layouts, each with its own buttons, and all of those buttons act on one HelpPopupView.
 * The confirmation popup has to exist before the hint popup, because the view is given a pointer
 * to it.
 */
#include "scenes/PopupsBuilder.h"

#include <string>
#include <utility>

#include "platform/ui/Button.h"
#include "screens/HelpPopupLayout.h"
#include "screens/HelpPopupView.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenSprites.h"

namespace Crosswords::Scenes {
namespace {

using Assets::Scripts::Views::HelpPopupLayout;
using Assets::Scripts::Views::HelpPopupView;
using Engine::FontFace;
using Engine::GameObject;
using Engine::TextAnchor;
using K = ScreenKit;

constexpr int CardRadius = 44;
constexpr int RowRadius = 30;

// One hint button as data. Badge is drawn as literal text, while TitleTerm and DetailTerm are
// passed on as terms. Action is a member pointer, so the table can be constant and is bound to a
// view only when a button is built.
struct HintRow {
    const char* Name;
    const char* Badge;
    FontFace BadgeFace;
    int BadgeSize;
    const char* TitleTerm;
    const char* DetailTerm;
    void (HelpPopupView::*Action)();
};

// The order here is the order on screen: top to bottom in one column, left to right and then down
// in two. Layout counts on exactly four entries, both in its row arithmetic and in its loop.
constexpr HintRow HintRows[] = {
    {"SolveLetterButton", "A", FontFace::SemiBold, 52, "hint_letter_title", "hint_letter_detail",
     &HelpPopupView::OnSolveLetterButtonClicked},
    {"SolveWordButton", "ABC", FontFace::SemiBold, 34, "hint_word_title", "hint_word_detail",
     &HelpPopupView::OnSolveWordButtonClicked},
    {"MarkErrorButton", "\xE2\x9C\x97", FontFace::Regular, 54, "hint_check_title", "hint_check_detail",
     &HelpPopupView::OnMarkErrorButtonClicked},
    {"NextCrosswordButton", "\xC2\xBB", FontFace::Regular, 62, "hint_skip_title", "hint_skip_detail",
     &HelpPopupView::OnNextCrosswordButtonClicked},
};

// A full-screen dim that takes every tap not taken by the card.
GameObject* Dim(GameObject* parent, const ScreenPalette& palette, std::function<void()> onTap) {
    GameObject* dim = K::Stretched("Dim", parent);
    Engine::Image* image = K::Fill(dim, palette.Dim, true);
    // The normal and pressed colours are the same, so a tap on the dim gives no flash. Without a
    // handler no button is made, but the image still takes the taps.
    if (onTap) K::MakeButton(dim, image, palette.Dim, palette.Dim, std::move(onTap));
    return dim;
}

GameObject* Card(GameObject* parent, Engine::Vector2 size, const ScreenPalette& palette) {
    GameObject* card = K::Placed("Card", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    K::ShadowFor(card, CardRadius, 14.0f);
    // Taps on the card stop there, so they never close the popup.
    K::Rounded(card, palette.Header, CardRadius, true);
    return card;
}

// Places one hint button by its index in the table and fills it with a badge and two lines of
// text. The panel must already have the height that rowHeight was worked out from, since rows are
// stacked downward from its top edge.
void HintButton(GameObject* panel, const HintRow& row, int index, int columns, float rowHeight, float gap,
                HelpPopupView* view, const ScreenPalette& palette) {
    const int column = index % columns, line = index / columns;
    // Columns share the panel's width: anchors split it, offsets leave the gaps.
    GameObject* button = GameObject::CreateUI(row.Name, panel);
    Engine::RectTransform* rect = button->GetRectTransform();
    const float left = static_cast<float>(column) / static_cast<float>(columns);
    const float right = static_cast<float>(column + 1) / static_cast<float>(columns);
    rect->SetAnchorMin({left, 1.0f});
    rect->SetAnchorMax({right, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    // Each of two neighbours gives up half of the gap, so a gap of 22 takes 11 units from either
    // side. The panel's outer edges keep no inset.
    const float inner = columns > 1 ? gap * 0.5f : 0.0f;
    // The height goes in first, and the offsets then change only the horizontal edges by reading
    // back their own y.
    rect->SetSizeDelta({0.0f, rowHeight});
    rect->SetOffsetMin({column > 0 ? inner : 0.0f, rect->OffsetMin().y});
    rect->SetOffsetMax({column + 1 < columns ? -inner : 0.0f, rect->OffsetMax().y});
    // The x is read back because the offsets have already moved it: in two columns the left button
    // has its right edge at -11, which puts its centred pivot at -5.5. Writing 0 here would shift
    // the button and make the gap uneven.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -static_cast<float>(line) * (rowHeight + gap)});

    Engine::Graphic* face = K::Rounded(button, palette.Background, RowRadius, true);
    // The member pointer is copied into the handler, so the handler does not depend on the row
    // reference. The view is held as a plain pointer and must outlive the button.
    K::MakeButton(button, face, palette.Background, palette.Divider, [view, action = row.Action] { (view->*action)(); });

    GameObject* badge = K::Placed("Badge", button, {0.0f, 0.5f}, {0.0f, 0.5f}, {26.0f, 0.0f}, {104.0f, 104.0f});
    K::Disc(badge, palette.Accent);
    K::Label(K::Stretched("Glyph", badge), row.Badge, row.BadgeFace, row.BadgeSize, palette.AccentInk);

    GameObject* texts = K::Stretched("Texts", button, 156.0f, 20.0f, 24.0f, 20.0f);
    // Both insets are fractions of the full row height, although the texts object is 40 units
    // shorter. For a row of 157 the title fills the part above 65.9 and the detail the part below
    // 35.4, so the two lines stay apart.
    K::FittedTerm(K::Stretched("Title", texts, 0.0f, rowHeight * 0.42f, 0.0f, 0.0f), row.TitleTerm, FontFace::SemiBold,
                  44, 28, palette.Ink, TextAnchor::MiddleLeft);
    K::FittedTerm(K::Stretched("Detail", texts, 0.0f, 0.0f, 0.0f, rowHeight * 0.52f), row.DetailTerm, FontFace::Light,
                  32, 22, palette.SoftInk, TextAnchor::MiddleLeft);
}

// Builds one complete card for one orientation and returns the layout component, which holds the
// parts that change later: the question line and the two panels.
HelpPopupLayout* Layout(const char* name, GameObject* content, Engine::Vector2 cardSize, int columns,
                        HelpPopupView* view, const ScreenPalette& palette) {
    GameObject* root = K::Stretched(name, content);
    auto* layout = root->AddComponent<HelpPopupLayout>();
    GameObject* card = Card(root, cardSize, palette);

    K::Term(K::TopStrip("Title", card, 46.0f, 84.0f, 60.0f), "hints_title", FontFace::SemiBold, 58, palette.Ink,
            TextAnchor::MiddleLeft);
    GameObject* close = K::Placed("CloseButton", card, {1.0f, 1.0f}, {1.0f, 1.0f}, {-34.0f, -30.0f}, {116.0f, 116.0f});
    Engine::Image* closeFace = K::Disc(close, palette.Background, true);
    K::MakeButton(close, closeFace, palette.Background, palette.Divider, [view] { view->Hide(); });
    K::Label(K::Stretched("Glyph", close), "\xE2\x9C\x95", FontFace::Regular, 46, palette.SoftInk);

    GameObject* bar = K::TopStrip("QuestionBar", card, 164.0f, 118.0f, 44.0f);
    K::Rounded(bar, palette.Soft, RowRadius);
    layout->QuestionLine =
        K::FittedLabel(K::Stretched("QuestionLine", bar, 32.0f, 8.0f, 32.0f, 8.0f), std::string(), FontFace::SemiBold,
                       42, 22, palette.Ink);

    // The question bar ends at 164 + 118 = 282, so the panels start 40 units below it.
    constexpr float PanelTop = 322.0f;
    GameObject* help = K::Stretched("HelpPanel", card, 44.0f, 44.0f, 44.0f, PanelTop);
    // Division rounded up: one column gives 4 rows, two columns give (4 + 1) / 2 = 2.
    const int rows = (4 + columns - 1) / columns;
    const float gap = 22.0f;
    // Shares out what is left of the card after the top part, the bottom inset of 44 and the gaps
    // between rows. Portrait gives (1060 - 322 - 44 - 66) / 4 = 157, landscape (880 - 322 - 44 -
    // 22) / 2 = 246. The 44 must match the bottom inset of the help panel above.
    const float rowHeight = (cardSize.y - PanelTop - 44.0f - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows);
    for (int i = 0; i < 4; ++i) HintButton(help, HintRows[i], i, columns, rowHeight, gap, view, palette);
    layout->HelpPopupHelpPanel = help;

    // Covers the same rectangle as the help panel, so only one of the two should be active at a
    // time; the help panel is the one that starts active.
    GameObject* offline = K::Stretched("OfflinePanel", card, 44.0f, 44.0f, 44.0f, PanelTop);
    K::Term(offline, "hints_offline", FontFace::SemiBold, 44, palette.SoftInk);
    offline->SetActive(false);
    layout->HelpPopupOfflinePanel = offline;
    return layout;
}

}  // namespace

HelpPopupView* PopupsBuilder::BuildHelpPopup(GameObject* parent, GameObject* discardPopup,
                                            const ScreenPalette& palette) {
    GameObject* root = K::Stretched("HelpPopup", parent);
    auto* view = root->AddComponent<HelpPopupView>();
    view->ViewName = "HelpPopup";
    view->DiscardPopup = discardPopup;
    GameObject* content = K::Stretched("Content", root);
    view->Content = content;
    // Made before the layouts so that it lies beneath their cards; otherwise it would take the
    // taps meant for the buttons.
    Dim(content, palette, [view] { view->Hide(); });
    view->Layouts.push_back(Layout("PortraitLayout", content, {HintCardWidth, HintCardHeight}, 1, view, palette));
    HelpPopupLayout* landscape = Layout("LandscapeLayout", content, {1500.0f, 880.0f}, 2, view, palette);
    landscape->GetGameObject()->SetActive(false);
    // Layouts holds portrait first and landscape second, and code that picks by index depends on
    // this order.
    view->Layouts.push_back(landscape);
    return view;
}

GameObject* PopupsBuilder::BuildDiscardPopup(GameObject* parent, std::function<void()> confirm,
                                             const ScreenPalette& palette) {
    GameObject* popup = K::Stretched("DiscardPopup", parent);
    Dim(popup, palette, [popup] { popup->SetActive(false); });
    GameObject* card = Card(popup, {880.0f, 600.0f}, palette);
    K::FittedTerm(K::TopStrip("Title", card, 64.0f, 84.0f, 60.0f), "discard_title", FontFace::SemiBold, 58, 36,
                  palette.Ink);
    Engine::Text* body = K::FittedTerm(K::TopStrip("Body", card, 176.0f, 160.0f, 70.0f), "discard_text",
                                       FontFace::Light, 38, 26, palette.SoftInk);
    body->LineSpacing = 1.15f;

    // Anchor and pivot get the same horizontal value, so x is the distance from that edge of the
    // card. On a width of 880 the buttons span 60 to 420 and 460 to 820. The radius of 66 is half
    // the height, which rounds the ends fully.
    auto button = [&](const char* name, float anchorX, float pivotX, float x, Engine::Color color,
                      Engine::Color pressed, Engine::Color ink, const char* term, std::function<void()> onClick) {
        GameObject* object =
            K::Placed(name, card, {anchorX, 0.0f}, {pivotX, 0.0f}, {x, 56.0f}, {360.0f, 132.0f});
        Engine::Graphic* face = K::Rounded(object, color, 66, true);
        K::MakeButton(object, face, color, pressed, std::move(onClick));
        K::FittedTerm(K::Stretched("Label", object, 16.0f, 0.0f, 16.0f, 0.0f), term, FontFace::SemiBold, 46, 28, ink);
    };
    button("CancelButton", 0.0f, 0.0f, 60.0f, palette.Background, palette.Divider, palette.Ink, "discard_cancel",
           [popup] { popup->SetActive(false); });
    button("ConfirmButton", 1.0f, 1.0f, -60.0f, palette.Accent, palette.AccentPressed, palette.AccentInk, "discard_confirm",
           [popup, confirm = std::move(confirm)] {
               // The popup is hidden before the callback runs, so anything the callback shows,
               // even this popup again, stays visible. An empty callback just closes the popup.
               popup->SetActive(false);
               if (confirm) confirm();
           });
    popup->SetActive(false);
    return popup;
}

// Both variants share one layout and differ in the object's name and the two terms. No button is
// attached, so hiding the popup again is up to whoever holds the returned object.
GameObject* PopupsBuilder::BuildSolvedPopup(GameObject* parent, bool allSolved, const ScreenPalette& palette) {
    GameObject* popup = K::Stretched(allSolved ? "AllCrosswordsSolvedPopup" : "CrosswordSolvedPopup", parent);
    // Clear, but it takes the taps: the field waits while the popup shows.
    K::Fill(K::Stretched("Blocker", popup), Engine::Color::Clear(), true);
    GameObject* card = Card(popup, {820.0f, 560.0f}, palette);
    GameObject* badge = K::Placed("Badge", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {180.0f, 180.0f});
    K::Disc(badge, palette.Success);
    K::Icon(badge, ScreenSprites::Check(), 132.0f, palette.AccentInk);
    K::FittedTerm(K::TopStrip("Title", card, 272.0f, 96.0f, 40.0f), allSolved ? "all_solved_title" : "solved_title",
                  FontFace::SemiBold, 64, 40, palette.Ink);
    K::FittedTerm(K::TopStrip("Detail", card, 378.0f, 80.0f, 50.0f), allSolved ? "all_solved_text" : "solved_text",
                  FontFace::Light, 38, 24, palette.SoftInk);
    popup->SetActive(false);
    return popup;
}

}  // namespace Crosswords::Scenes
