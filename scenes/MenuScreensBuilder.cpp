/*
 * Assembles the three full-screen views in code and wires their buttons to the views' own
 * handlers. Build creates them one after another through ViewRoot, which supplies root, content,
 * background and safe-area offsets, and links the views to one another once their pointers exist.
 * The profile supplies the palette and decides between grid motif and other-apps cards, which
 * difficulty panel is used and whether the menu gets an intro. Button callbacks hold a plain view
 * pointer and read the view when tapped, so links set after a button was made are in place by
 * then.
 */
#include "scenes/MenuScreensBuilder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "catalogue/CrosswordsManager.h"
#include "look/OffsetItem.h"
#include "look/WidthLimit.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/GameplayScreenBuilder.h"
#include "scenes/OtherAppsBuilder.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenSprites.h"
#include "screens/DifficultySelectionView.h"
#include "screens/HistoryView.h"
#include "screens/LumethDifficultyPanel.h"
#include "screens/MenuView.h"
#include "screens/ZorvikDifficultyPanel.h"
#include "tweens/EaseFunctions.h"

namespace Crosswords::Scenes {
namespace {

using Assets::Scripts::Difficulty;
using Assets::Scripts::Build::GameProfile;
using Assets::Scripts::Views::DifficultySelectionView;
using Assets::Scripts::Views::HistoryView;
using Assets::Scripts::Views::MenuView;
using Assets::Scripts::Views::ViewBase;
using Engine::FontFace;
using Engine::GameObject;
using Engine::TextAnchor;
using K = ScreenKit;

// Taken from the gameplay screen so that header and back button keep their size when the player
// moves between screens.
constexpr float HeaderHeight = GameplayScreenBuilder::HeaderHeight;
constexpr float HeaderButtonSize = GameplayScreenBuilder::HeaderButtonSize;
constexpr int CardRadius = 44;

// Ties a difficulty to its object name, its text terms and the handler its card calls. The member
// pointer lets one loop build the cards without a branch per difficulty.
struct DifficultyRow {
    Difficulty Level;
    const char* Name;
    const char* NameTerm;
    const char* HintTerm;
    void (DifficultySelectionView::*Select)();
};

// The order here is the order of the cards from top to bottom and of the entries in
// DifficultyPanels. The other-apps card below them takes its place from size(), so it moves down
// when a row is added.
constexpr std::array<DifficultyRow, 3> DifficultyRows{{
    {Difficulty::Easy, "EasyPanel", "difficulty_easy", "difficulty_easy_hint", &DifficultySelectionView::OnSelectEasy},
    {Difficulty::Normal, "NormalPanel", "difficulty_normal", "difficulty_normal_hint",
     &DifficultySelectionView::OnSelectNormal},
    {Difficulty::Difficult, "DifficultPanel", "difficulty_difficult", "difficulty_difficult_hint",
     &DifficultySelectionView::OnSelectDifficult},
}};

// The view's root with its content and an opaque background that keeps taps
// from the screens below.
template <class View>
View* ViewRoot(const char* name, GameObject* container, const ScreenPalette& palette) {
    // The root carries the view component, while what is seen sits one level lower in Content. The
    // screen builders hang their parts on Content, so they share its offsets.
    GameObject* root = K::Stretched(name, container);
    auto* view = root->AddComponent<View>();
    // The cut is by length and compares nothing, so a name passed in must end in the four letters
    // of "View": "DifficultySelectionView" gives "DifficultySelection".
    view->ViewName = std::string(name).substr(0, std::string(name).size() - 4);  // "MenuView" is "Menu"
    GameObject* content = K::Stretched("Content", root);
    view->Content = content;
    // Made before the other children of Content, so that they are drawn over it.
    K::Fill(K::Stretched("Background", content), palette.Background, true);
    // The whole screen stays clear of the unsafe areas (the camera's colour is the background's).
    auto* safe = content->AddComponent<OffsetItem>();
    // The offsets sit on Content, so the header, the cards and the background move in together and
    // no part has to know about notches or rounded corners.
    safe->TopOffset = OffsetSize::SafeArea;
    safe->HasBottomOffset = safe->HasLeftOffset = safe->HasRightOffset = true;
    return view;
}

// At most a readable width in a wide window, centred.
GameObject* Limited(GameObject* object) {
    // Returns the object it was given, so the call can be nested between the creation of a strip
    // and Card.
    object->AddComponent<WidthLimit>()->Apply();
    return object;
}

// A header like the gameplay screen's: a back button and a title.
void Header(GameObject* content, const char* titleTerm, std::function<void()> onBack, const ScreenPalette& palette) {
    // The callback comes from the caller because the two screens that use this header have
    // different view types with differently named handlers.
    GameObject* header = K::TopStrip("Header", content, 0.0f, HeaderHeight);
    K::Fill(header, palette.Header, true);
    GameObject* divider = GameObject::CreateUI("Divider", header);
    Engine::RectTransform* line = divider->GetRectTransform();
    // Both vertical anchors and the pivot lie at the header's bottom edge, so the line grows 3
    // units upwards and stays inside the header. A width delta of 0 with anchors from 0 to 1 means
    // the full width.
    line->SetAnchorMin({0.0f, 0.0f});
    line->SetAnchorMax({1.0f, 0.0f});
    line->SetPivot({0.5f, 0.0f});
    line->SetSizeDelta({0.0f, 3.0f});
    line->SetAnchoredPosition({0.0f, 0.0f});
    K::Fill(divider, palette.Divider);
    GameObject* back =
        K::Placed("BackButton", header, {0.0f, 0.5f}, {0.0f, 0.5f}, {28.0f, 0.0f}, {HeaderButtonSize, HeaderButtonSize});
    Engine::Image* face = K::Disc(back, palette.Background, true);
    // The disc is both the tap target and the graphic that changes from the background to the
    // divider colour when pressed. onBack is moved, so it must not be used after this line.
    K::MakeButton(back, face, palette.Background, palette.Divider, std::move(onBack));
    K::Icon(back, ScreenSprites::ChevronLeft(), 68.0f, palette.Ink);
    // The right margin equals the left one although a button stands only at the left; this keeps
    // the title centred on the screen. The text may shrink from 52 to 30 for a long translation.
    K::FittedTerm(K::Stretched("Title", header, 180.0f, 0.0f, 180.0f, 0.0f), titleTerm, FontFace::SemiBold, 52, 30,
                  palette.Ink);
}

// A card: a rounded panel with a soft shadow.
GameObject* Card(GameObject* card, const ScreenPalette& palette, bool tapTarget) {
    // Shadow and face get the same radius; with different ones the shadow would show at the
    // corners.
    K::ShadowFor(card, CardRadius, 10.0f);
    K::Rounded(card, palette.Header, CardRadius, tapTarget);
    return card;
}

// A wide rounded button with a term as its label.
GameObject* WideButton(const char* name, GameObject* parent, float y, Engine::Vector2 size, Engine::Color color,
                       Engine::Color pressed, Engine::Color ink, const char* term, int textSize,
                       std::function<void()> onClick) {
    // y is the distance of the button's centre from the centre of its parent, positive upwards.
    GameObject* button = K::Placed(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, size);
    // Half the height as radius gives fully round ends: 88 for a height of 176, 70 for 140.
    K::ShadowFor(button, static_cast<int>(size.y * 0.5f), 8.0f);
    Engine::Graphic* face = K::Rounded(button, color, static_cast<int>(size.y * 0.5f), true);
    K::MakeButton(button, face, color, pressed, std::move(onClick));
    // The smallest text size is two thirds of the wanted one in whole numbers: 66 may shrink to
    // 44, and 46 to 30.
    K::FittedTerm(K::Stretched("Label", button, 40.0f, 0.0f, 40.0f, 4.0f), term, FontFace::SemiBold, textSize,
                  textSize * 2 / 3, ink);
    return button;
}

// The game's name as a row of grid cells: the first is a clue cell in the
// accent colour, the others hold its letters. The letters are the first line
// of the translated title.
GameObject* NameTiles(GameObject* parent, const GameProfile& profile) {
    const ScreenPalette& palette = profile.Palette;
    std::string title = Engine::Localization::Translate(profile.TitleTerm);
    // Without a line break find returns npos, and substr then takes the whole title as the word.
    std::string word = title.substr(0, title.find('\n'));
    // The cast to unsigned char is required: toupper is undefined for negative values, which a
    // plain char can hold. The conversion goes byte by byte, so it suits single-byte letters.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    word = word.substr(0, 7);
    constexpr float Tile = 132.0f, Gap = 14.0f;
    // n tiles have n - 1 gaps between them: six letters give 6 * 132 + 5 * 14 = 862, the limit of
    // seven gives 1008. The word must hold at least one letter, because size() - 1 is unsigned.
    const float width = static_cast<float>(word.size()) * Tile + static_cast<float>(word.size() - 1) * Gap;
    GameObject* row = K::Placed("NameTiles", parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {width, Tile});
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Tiles are placed from the row's left edge in steps of 146, so the third starts at 292.
        // As the row has exactly the summed width and is centred in its parent, the word is
        // centred too.
        GameObject* tile = K::Placed("Tile" + std::to_string(i + 1), row, {0.0f, 0.5f}, {0.0f, 0.5f},
                                     {static_cast<float>(i) * (Tile + Gap), 0.0f}, {Tile, Tile});
        const bool clue = i == 0;
        // A radius of 66 on a tile of 132 makes a circle; 22 leaves a square with soft corners.
        const int radius = profile.RoundMenuTiles ? static_cast<int>(Tile * 0.5f) : 22;
        K::ShadowFor(tile, radius, 6.0f);
        K::Rounded(tile, clue ? palette.Accent : palette.Header, radius);
        // The first tile carries its letter as well, in the ink that stands out on the accent
        // colour.
        K::Label(K::Stretched("Letter", tile, 0.0f, 6.0f, 0.0f, 0.0f), std::string(1, word[i]),
                 clue ? FontFace::SemiBold : FontFace::Regular, 86, clue ? palette.AccentInk : palette.Ink);
    }
    return row;
}

// A small grid without letters under the title: clue cells, letter cells and
// one selected word, as the playing field shows them.
void GridMotif(GameObject* parent, const ScreenPalette& palette) {
    constexpr int Columns = 7, Rows = 4;
    constexpr float Cell = 76.0f, Gap = 6.0f;
    // One string per row and one character per column, so each string needs exactly Columns
    // characters. C marks a clue cell, and any other character counts as a letter cell.
    constexpr const char* Pattern[Rows] = {"CLLCLLL", "LLLLCLL", "CLLLLLC", "LLCLLLL"};
    constexpr int SelectedRow = 1;
    const float width = Columns * Cell + (Columns - 1) * Gap, height = Rows * Cell + (Rows - 1) * Gap;
    // The frame is 18 units wider than the cells on each side: 7 * 76 + 6 * 6 = 568 becomes 604,
    // and 4 * 76 + 3 * 6 = 322 becomes 358. Its divider colour shows through the gaps as the grid
    // lines.
    GameObject* grid = K::Placed("GridMotif", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                 {width + 36.0f, height + 36.0f});
    K::ShadowFor(grid, 28, 8.0f);
    K::Rounded(grid, palette.Divider, 28);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const bool clue = Pattern[row][column] == 'C';
            // The letter cells of row 1 are coloured on both sides of the clue in column 4; the
            // clue itself keeps the accent colour.
            const bool selected = row == SelectedRow && !clue;
            // Cells are anchored at the top left, where y runs negative downwards. Row 2, column 3
            // lands at x = 18 + 3 * 82 = 264 and y = -18 - 2 * 82 = -182.
            GameObject* cell = K::Placed("Cell", grid, {0.0f, 1.0f}, {0.0f, 1.0f},
                                         {18.0f + static_cast<float>(column) * (Cell + Gap),
                                          -18.0f - static_cast<float>(row) * (Cell + Gap)},
                                         {Cell, Cell});
            K::Rounded(cell, clue ? palette.Accent : selected ? palette.Soft : palette.Header, 10);
            // Two short strokes stand for a clue's text.
            if (clue) {
                // The margins are left, bottom, right and top. In a cell of 76 both strokes are 76
                // - 42 - 22 = 12 high; the upper is 48 wide and the lower 32, like a short last
                // line of text.
                K::Rounded(K::Stretched("IconLine1", cell, 14.0f, 42.0f, 14.0f, 22.0f), palette.AccentInk, 6);
                K::Rounded(K::Stretched("IconLine2", cell, 22.0f, 22.0f, 22.0f, 42.0f), palette.AccentInk, 6);
            }
        }
}

// LumethCrosswords' intro: the logo fades in and rises, then the buttons follow.
void AddIntro(MenuView* view, GameObject* logo, GameObject* buttons) {
    auto* animator = view->Content->AddComponent<Engine::Animator>();
    auto* logoGroup = logo->AddComponent<Engine::CanvasGroup>();
    auto* buttonsGroup = buttons->AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform* logoRect = logo->GetRectTransform();
    // The resting place is read once, before anything moves. Each step is computed from it and not
    // from the current position, so replaying the intro can't make the logo drift. The logo must
    // therefore be placed before this call.
    const Engine::Vector2 logoAt = logoRect->AnchoredPosition();
    // Captures by value because the states keep the function long after this one has returned; a
    // reference to a local would dangle.
    auto apply = [=](float t) {
        // The logo is finished at t = 0.6. At t = 0.3 the clamped progress is 0.5 and OutCubic
        // gives 0.875, so the logo is nearly opaque and 80 * 0.125 = 10 units below its place.
        const float a = Tweens::EaseFunctions::OutCubic()(0.0f, 1.0f, std::clamp(t / 0.6f, 0.0f, 1.0f));
        logoGroup->Alpha = a;
        logoRect->SetAnchoredPosition({logoAt.x, logoAt.y - 80.0f * (1.0f - a)});
        // The buttons wait until t = 0.35 and are finished at t = 1, where (1 - 0.35) / 0.65 = 1.
        // The clamp holds them at zero during the wait, when the quotient is negative.
        buttonsGroup->Alpha = Tweens::EaseFunctions::OutCubic()(0.0f, 1.0f, std::clamp((t - 0.35f) / 0.65f, 0.0f, 1.0f));
    };
    animator->AddState({"Intro", 1.1f, false, [apply](Engine::Animator&, float t) { apply(t); }});
    // Ignores its time and sets the end values, so entering this state from the middle of the
    // intro shows the finished menu at once.
    animator->AddState({"Done", 0.01f, false, [apply](Engine::Animator&, float) { apply(1.0f); }});
    animator->AddTransition({"", "Done", "Done", true});
    view->Animator = animator;
}

// Two other-apps cards side by side under a caption, in the place of the grid motif.
std::vector<Crosswords::OtherAppPanel*> MenuOtherApps(GameObject* parent, const ScreenPalette& palette) {
    K::FittedTerm(K::TopStrip("Caption", parent, 0.0f, 56.0f), "otherapps_caption", FontFace::Regular, 38, 26,
                  palette.SoftInk);
    std::vector<Crosswords::OtherAppPanel*> panels;
    constexpr float Width = 450.0f, Gap = 40.0f;
    for (int i = 0; i < 2; ++i) {
        // The factor is -0.5 or 0.5, so the centres lie at -245 and 245. With a width of 450 the
        // cards reach from -470 to 470, which fills the 940 of the parent with a gap of 40 in the
        // middle.
        const float x = (static_cast<float>(i) - 0.5f) * (Width + Gap);
        GameObject* card = K::Placed("OtherAppPanel" + std::to_string(i + 1), parent, {0.5f, 0.0f}, {0.5f, 0.0f},
                                     {x, 0.0f}, {Width, 340.0f});
        // The list runs from left to right. BuildTall fills the card made here and returns its
        // panel component.
        panels.push_back(OtherAppsBuilder::BuildTall(card, palette));
    }
    return panels;
}

// otherApps is written only for a profile with other apps; otherwise the caller's list stays as it
// was passed in.
MenuView* BuildMenu(GameObject* container, const GameProfile& profile,
                    std::vector<Crosswords::OtherAppPanel*>& otherApps) {
    const ScreenPalette& palette = profile.Palette;
    auto* view = ViewRoot<MenuView>("MenuView", container, palette);
    GameObject* content = view->Content;

    // Logo and buttons are anchored at fractions of the content's height, 0.76 and 0.2, so they
    // spread apart on a tall screen while their own sizes stay fixed.
    GameObject* logo = K::Placed("Logo", content, {0.5f, 0.76f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 420.0f});
    NameTiles(logo, profile);
    std::string title = Engine::Localization::Translate(profile.TitleTerm);
    // Shows what follows the first line break, the counterpart of the word in NameTiles. Without a
    // break npos + 1 wraps to 0, so the whole title stands here.
    K::Label(K::TopStrip("Title", logo, 170.0f, 150.0f), title.substr(title.find('\n') + 1), FontFace::SemiBold, 112,
             palette.Ink);
    K::Term(K::TopStrip("Tagline", logo, 330.0f, 70.0f), "menu_tagline", FontFace::Light, 48, palette.SoftInk);
    // Either block hangs from the logo's bottom edge by its own top edge. As a child of the logo
    // it takes part in the intro's rise.
    if (profile.HasOtherApps)
        otherApps = MenuOtherApps(
            K::Placed("OtherApps", logo, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {940.0f, 420.0f}), palette);
    else
        GridMotif(K::Placed("Motif", logo, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {700.0f, 400.0f}), palette);

    // Around the holder's centre the buttons cover 82 to 258, -100 to 40 and -270 to -130. A
    // changed height needs new offsets, since nothing here lays them out automatically.
    GameObject* buttons = K::Placed("Buttons", content, {0.5f, 0.2f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {780.0f, 560.0f});
    WideButton("PlayButton", buttons, 170.0f, {760.0f, 176.0f}, palette.Accent, palette.AccentPressed,
               palette.AccentInk, "menu_play", 66, [view] { view->OnStart(); });
    WideButton("HistoryButton", buttons, -30.0f, {760.0f, 140.0f}, palette.Soft, palette.SoftPressed, palette.Ink,
               "menu_history", 46, [view] { view->OnHistory(); });
    WideButton("OptionsButton", buttons, -200.0f, {760.0f, 140.0f}, palette.Soft, palette.SoftPressed, palette.Ink,
               "menu_options", 46, [view] { view->OnOptions(); });

    // Comes last because the intro needs the logo in its final place and the holder of the buttons
    // already made.
    if (profile.HasMenuIntro) AddIntro(view, logo, buttons);
    return view;
}

// Fills a card with the number box at the left and two alternative lines under the name and hint.
// The text fields are handed to the panel, which has to know its difficulty separately; the caller
// sets that first.
void ZorvikPanel(GameObject* card, const DifficultyRow& row, Assets::Scripts::Views::Zorvik::DifficultyPanel* panel,
                 const ScreenPalette& palette) {
    GameObject* number = K::Placed("Number", card, {0.0f, 0.5f}, {0.0f, 0.5f}, {36.0f, 0.0f}, {220.0f, 220.0f});
    K::Rounded(number, palette.Soft, 36);
    // The "0" and the empty strings below are only starting values; the panel gets pointers to the
    // texts so that it can replace them.
    panel->NumberText = K::FittedLabel(K::Stretched("NumberText", number, 10.0f, 70.0f, 10.0f, 20.0f), "0",
                                       FontFace::SemiBold, 96, 48, palette.Accent);
    K::FittedTerm(K::Stretched("Left", number, 10.0f, 22.0f, 10.0f, 146.0f), "choose_level_left", FontFace::Regular, 34,
                  22, palette.SoftInk);

    // The number box ends at 36 + 220 = 256, so a left margin of 296 leaves 40 units between box
    // and texts.
    GameObject* texts = K::Stretched("Texts", card, 296.0f, 30.0f, 44.0f, 30.0f);
    K::FittedTerm(K::TopStrip("Name", texts, 6.0f, 84.0f), row.NameTerm, FontFace::SemiBold, 62, 40, palette.Ink,
                  TextAnchor::MiddleLeft);
    K::FittedTerm(K::TopStrip("Hint", texts, 94.0f, 56.0f), row.HintTerm, FontFace::Light, 38, 24, palette.SoftInk,
                  TextAnchor::MiddleLeft);
    // Covers the same strip as NoMorePuzzlesState, with equal margins, so the two states replace
    // each other without moving the rest of the card. At most one should be active.
    GameObject* has = K::Stretched("HasPuzzlesState", texts, 0.0f, 0.0f, 0.0f, 168.0f);
    // The right margin of 150 is the width of the percentage, so a long progress text shrinks
    // before it runs into it.
    panel->Progress = K::FittedLabel(K::Stretched("Progress", has, 0.0f, 0.0f, 150.0f, 0.0f), "", FontFace::Regular,
                                     40, 26, palette.Ink, TextAnchor::MiddleLeft);
    panel->Percentage = K::FittedLabel(K::Placed("Percentage", has, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f},
                                                 {150.0f, 70.0f}),
                                       "", FontFace::SemiBold, 50, 30, palette.Accent, TextAnchor::MiddleRight);
    panel->HasPuzzlesState = has;
    GameObject* none = K::Stretched("NoMorePuzzlesState", texts, 0.0f, 0.0f, 0.0f, 168.0f);
    GameObject* badge = K::Placed("Badge", none, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    K::Disc(badge, palette.Success);
    K::Icon(badge, ScreenSprites::Check(), 46.0f, palette.AccentInk);
    K::FittedTerm(K::Stretched("Text", none, 84.0f, 0.0f, 0.0f, 0.0f), "choose_level_all_done", FontFace::SemiBold, 42,
                  26, palette.Success, TextAnchor::MiddleLeft);
    // Starts hidden, so a fresh card shows the progress state until the panel decides.
    none->SetActive(false);
    panel->NoMorePuzzlesState = none;
}

// Fills a card with a number on a pill and one text for the details, in place of the separate
// progress and finished states of ZorvikPanel.
void LumethPanel(GameObject* card, const DifficultyRow& row, Assets::Scripts::Views::Lumeth::DifficultyPanel* panel,
                 const ScreenPalette& palette) {
    GameObject* number = K::Placed("Number", card, {0.0f, 0.5f}, {0.0f, 0.5f}, {36.0f, 0.0f}, {250.0f, 170.0f});
    // The pills share one centre and differ only in width, from narrowest to widest in NumberBGs.
    // They start hidden, which leaves the choice of the fitting one to the panel.
    constexpr std::array<float, 3> Widths{150.0f, 196.0f, 250.0f};
    for (std::size_t i = 0; i < Widths.size(); ++i) {
        GameObject* background = K::Placed("NumberBG" + std::to_string(i + 1), number, {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.0f, 0.0f}, {Widths[i], 150.0f});
        K::Rounded(background, palette.Accent, 75);
        background->SetActive(false);
        panel->NumberBGs[i] = background;
    }
    // Made after the pills so that the number is drawn over whichever is active.
    panel->NumberText = K::FittedLabel(K::Stretched("NumberText", number, 0.0f, 0.0f, 0.0f, 0.0f), "0",
                                       FontFace::SemiBold, 80, 44, palette.AccentInk);

    GameObject* texts = K::Stretched("Texts", card, 320.0f, 34.0f, 44.0f, 34.0f);
    K::FittedTerm(K::TopStrip("Name", texts, 4.0f, 84.0f), row.NameTerm, FontFace::SemiBold, 62, 40, palette.Ink,
                  TextAnchor::MiddleLeft);
    // Starts 100 below the top of the texts, under the name that ends at 88. The card of 300 less
    // its margins leaves 132 for the details, and the wider line spacing is meant for more than
    // one line.
    Engine::Text* details = K::FittedLabel(K::Stretched("Details", texts, 0.0f, 0.0f, 0.0f, 100.0f), "",
                                           FontFace::Light, 38, 24, palette.SoftInk, TextAnchor::MiddleLeft);
    details->LineSpacing = 1.2f;
    panel->Details = details;
}

// otherApp is an output that stays untouched in a game without other apps. Crosswords and gameplay
// are only stored in the view here.
DifficultySelectionView* BuildDifficultySelection(GameObject* container, const GameProfile& profile,
                                                  Assets::Scripts::Managers::CrosswordsManager* crosswords,
                                                  ViewBase* gameplay, Crosswords::OtherAppPanel*& otherApp) {
    const ScreenPalette& palette = profile.Palette;
    auto* view = ViewRoot<DifficultySelectionView>("DifficultySelectionView", container, palette);
    view->CrosswordsManager = crosswords;
    view->GameplayView = gameplay;
    Header(view->Content, "choose_level_title", [view] { view->OnGoBack(); }, palette);

    // Cards follow one another in steps of 344: their tops lie 72, 416 and 760 below the header.
    constexpr float CardHeight = 300.0f, Gap = 44.0f, Top = HeaderHeight + 72.0f;
    for (std::size_t i = 0; i < DifficultyRows.size(); ++i) {
        const DifficultyRow& row = DifficultyRows[i];
        GameObject* card = Card(Limited(K::TopStrip(row.Name, view->Content, Top + static_cast<float>(i) * (CardHeight + Gap),
                                                    CardHeight, 60.0f)),
                                palette, true);
        // Fetches the face that Card has just put on the object, so Card must run first. The
        // member pointer is copied into the callback and called on the view at tap time.
        K::MakeButton(card, card->GetComponent<Engine::Graphic>(), palette.Header, palette.Soft,
                      [view, select = row.Select] { (view->*select)(); });
        // The two panels are different types, but both go into the same list in row order. A game
        // other than this one gets the Zorvik variant.
        if (profile.Game == Assets::Scripts::Build::TargetGame::LumethCrosswords) {
            auto* panel = card->AddComponent<Assets::Scripts::Views::Lumeth::DifficultyPanel>();
            panel->Difficulty = row.Level;
            LumethPanel(card, row, panel, palette);
            view->DifficultyPanels.push_back(panel);
        } else {
            auto* panel = card->AddComponent<Assets::Scripts::Views::Zorvik::DifficultyPanel>();
            panel->Difficulty = row.Level;
            ZorvikPanel(card, row, panel, palette);
            view->DifficultyPanels.push_back(panel);
        }
    }
    if (profile.HasOtherApps) {
        // With three rows this is 1120 below the header. The last card ends at 1060, so the gap is
        // 44 + 16 = 60.
        const float top = Top + static_cast<float>(DifficultyRows.size()) * (CardHeight + Gap) + 16.0f;
        otherApp = OtherAppsBuilder::BuildWide(Limited(K::TopStrip("OtherAppPanel", view->Content, top, 240.0f, 60.0f)),
                                               palette);
    }
    return view;
}

// Has no data of its own to load: the texts are fixed terms, and the view needs only its content
// and the way back.
HistoryView* BuildHistory(GameObject* container, const GameProfile& profile) {
    const ScreenPalette& palette = profile.Palette;
    auto* view = ViewRoot<HistoryView>("HistoryView", container, palette);
    Header(view->Content, "history_title", [view] { view->OnBack(); }, palette);
    // Stretched between fixed margins, so it grows with the screen, unlike the difficulty cards.
    // It has no action, so its face takes no taps.
    GameObject* card = Card(Limited(K::Stretched("Card", view->Content, 60.0f, 90.0f, 60.0f, HeaderHeight + 72.0f)), palette,
                            false);
    GameObject* body = K::Stretched("Body", card, 64.0f, 50.0f, 64.0f, 50.0f);
    constexpr std::array<std::pair<const char*, const char*>, 3> Sections{{
        {"history_heading_1", "history_text_1"},
        {"history_heading_2", "history_text_2"},
        {"history_heading_3", "history_text_3"},
    }};
    // Three equal bands, each a heading over its paragraph.
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        GameObject* band = GameObject::CreateUI("Section" + std::to_string(i + 1), body);
        Engine::RectTransform* rect = band->GetRectTransform();
        // Counts the bands down from the top: the first spans 2/3 to 1 of the body's height, the
        // second 1/3 to 2/3. With a size delta of 0 the anchors alone set the size.
        rect->SetAnchorMin({0.0f, 1.0f - static_cast<float>(i + 1) / 3.0f});
        rect->SetAnchorMax({1.0f, 1.0f - static_cast<float>(i) / 3.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        K::FittedTerm(K::TopStrip("Heading", band, 10.0f, 80.0f), Sections[i].first, FontFace::SemiBold, 52, 34,
                      palette.Ink, TextAnchor::MiddleLeft);
        Engine::Text* text = K::FittedTerm(K::Stretched("Text", band, 0.0f, 20.0f, 0.0f, 100.0f), Sections[i].second,
                                           FontFace::Light, 40, 24, palette.SoftInk, TextAnchor::UpperLeft);
        // The paragraph needs wrapping to use its height; the text can then shrink from 40 to 24
        // when a translation is too long for the band.
        text->Wrap = true;
        text->LineSpacing = 1.2f;
    }
    return view;
}

}  // namespace

// The gameplay view must exist before this call, as the difficulty selection stores it. The
// returned pointers refer to components on the created objects; the result doesn't own them.
MenuScreensBuilder::Result MenuScreensBuilder::Build(GameObject* container, const GameProfile& profile,
                                                     Assets::Scripts::Managers::CrosswordsManager* crosswords,
                                                     ViewBase* gameplay) {
    Result result;
    result.Menu = BuildMenu(container, profile, result.MenuOtherApps);
    result.DifficultySelection =
        BuildDifficultySelection(container, profile, crosswords, gameplay, result.DifficultySelectionOtherApp);
    result.History = BuildHistory(container, profile);
    // Menu and difficulty selection refer to each other, as do menu and history, so neither can be
    // given its partner while it is being built. The links are set here, before a tap can use
    // them.
    result.Menu->DifficultySelectionView = result.DifficultySelection;
    result.Menu->Historyview = result.History;
    result.DifficultySelection->MenuView = result.Menu;
    result.History->MenuView = result.Menu;
    return result;
}

}  // namespace Crosswords::Scenes
