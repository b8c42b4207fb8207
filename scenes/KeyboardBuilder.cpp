/*
 * Builds the on-screen keyboards through one shared routine that differs only in the Metrics it is
 * given. Build creates a hidden root, then the clue line, three rows and their keys, and activates
 * the root last if asked to. Key makes the tap cell with its shadow and cap, and LetterKey and
 * GlyphKey put their content on that cap. Some children are found again by name (Cap, Content,
 * Rows), so those names must stay in step with the lookups. BuildAll makes the full set and
 * records the rectangles in LayoutData.
 */
#include "scenes/KeyboardBuilder.h"

#include <string>
#include <string_view>
#include <vector>

#include "field/keyboard/KeyCap.h"
#include "field/keyboard/KeyRowLayout.h"
#include "field/keyboard/Keyboard.h"
#include "field/keyboard/KeyboardKey.h"
#include "look/KeyboardHeight.h"
#include "look/LayoutData.h"
#include "platform/core/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/KeyboardIcons.h"

namespace Crosswords::Scenes {
namespace {

using Assets::Scripts::KeyCap;
using Assets::Scripts::Keyboard;
using Assets::Scripts::KeyboardKey;
using Assets::Scripts::KeyboardKeyKind;
using Assets::Scripts::KeyRowLayout;
using Engine::Color;
using Engine::GameObject;

// Sizes of one keyboard, in canvas units.
struct Metrics {
    // Also the name of the keyboard's root object.
    const char* Name;
    float Height;
    float PanelWidth;       // 0: the panel stretches across, PanelSideMargin from each side
    float PanelSideMargin;
    // The clue line's distance from the top of the keyboard, and its height.
    float BarTop, BarHeight;
    // The free space between the clue line and the first row, and below the last row.
    float RowsTopGap, RowsBottom;
    float CapInsetX, CapInsetY;  // room around a key cap inside its cell, on each side
    // How far the shadow shows below the cap. The cap gives up the same amount of height to make
    // room for it.
    float ShadowOffset;
    float Radius;
    int LetterSize;
    // The range within which the clue text may shrink to fit its line.
    int ClueMinSize, ClueMaxSize;
    float IconSize;
    // The width is added to that of the key cap, not of the cell; the height is the bubble's full
    // height, shadow included.
    float PreviewExtraWidth, PreviewHeight;
    int PreviewLetterSize;
};

// The values are positional and have to follow the field order of Metrics. The zero panel width
// makes this keyboard stretch with 6 units at each side; the two landscape ones have a fixed
// width, so their side margin plays no part.
constexpr Metrics VerticalMetrics{"VerticalKeyboard", KeyboardBuilder::VerticalHeight, 0.0f, 6.0f, 12.0f, 88.0f, 8.0f,
                                  10.0f, 6.0f, 7.0f, 3.0f, 14.0f, 50, 24, 40, 60.0f, 30.0f, 132.0f, 76};
constexpr Metrics TabletMetrics{"HorizontalKeyboardTablet", KeyboardBuilder::HorizontalTabletHeight, 1560.0f, 0.0f,
                                12.0f, 92.0f, 8.0f, 12.0f, 8.0f, 8.0f, 4.0f, 18.0f, 60, 28, 46, 64.0f, 36.0f, 150.0f, 88};
constexpr Metrics MobileMetrics{"HorizontalKeyboardMobile", KeyboardBuilder::HorizontalMobileHeight,
                                KeyboardBuilder::HorizontalMobileRowsWidth, 0.0f, 16.0f, 112.0f, 12.0f, 16.0f, 10.0f,
                                9.0f, 5.0f, 22.0f, 72, 32, 56, 76.0f, 40.0f, 176.0f, 104};

// The keyboards carry fixed colours of their own and take no ScreenPalette, so they are built
// alike whatever palette the rest of the screen gets.
struct Palette {
    Color Background = Color::FromRgba8(0xD4, 0xD8, 0xDF);
    Color TopEdge = Color::FromRgba8(0xB9, 0xBF, 0xC9);
    Color LetterCap = Color::FromRgba8(0xFF, 0xFF, 0xFF);
    Color SpecialCap = Color::FromRgba8(0xAE, 0xB6, 0xC3);
    Color Shadow = Color::FromRgba8(0x96, 0x9D, 0xAA);
    Color Ink = Color::FromRgba8(0x2B, 0x3A, 0x55);
    Color Bar = Color::FromRgba8(0xDC, 0xEB, 0xFF);
    Color BarInk = Color::FromRgba8(0x22, 0x30, 0x4A);
    Color Accent = Color::FromRgba8(0x3B, 0x7B, 0xD8);
    Color Pressed{0.84f, 0.86f, 0.90f, 1.0f};
};

// The sprites are borrowed pointers, gathered once so that BuildAll can hand the same set to its
// three keyboards.
struct Pictures {
    std::vector<Engine::Sprite*> Discs;
    Engine::Sprite* Backspace;
    Engine::Sprite* Rotate;
    Engine::Sprite* ChevronLeft;
    Engine::Sprite* ChevronRight;
};

Pictures MakePictures() {
    return {KeyboardIcons::Discs(), KeyboardIcons::Backspace(), KeyboardIcons::Rotate(), KeyboardIcons::ChevronLeft(),
            KeyboardIcons::ChevronRight()};
}

// --- rectangles -----------------------------------------------------------------

GameObject* Stretched(std::string name, GameObject* parent, float left, float bottom, float right, float top) {
    GameObject* object = GameObject::CreateUI(std::move(name), parent);
    Engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetOffsetMin({left, bottom});
    // The upper offsets count outwards from the parent's top right corner, so an inner margin has
    // to be negated: a right margin of 6 becomes -6. Setting the offsets last lets them replace
    // the zero size and position above.
    rect->SetOffsetMax({-right, -top});
    return object;
}

// A strip of `height` along the parent's top edge, `top` below it, inset left and right.
GameObject* TopStrip(std::string name, GameObject* parent, float height, float top, float left, float right) {
    GameObject* object = GameObject::CreateUI(std::move(name), parent);
    Engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    // With left 10 and right 4 the strip is 14 units narrower than its parent and its centre moves
    // by (10 - 4) / 2 = 3. In a parent 1000 wide it therefore runs from 10 to 996.
    rect->SetSizeDelta({-(left + right), height});
    rect->SetAnchoredPosition({(left - right) * 0.5f, -top});
    return object;
}

// A box of `width` along the parent's left (or right) edge, full height.
GameObject* SideBox(std::string name, GameObject* parent, float width, bool right) {
    GameObject* object = GameObject::CreateUI(std::move(name), parent);
    Engine::RectTransform* rect = object->GetRectTransform();
    // The same value serves as anchor and pivot, so the box touches the chosen edge and extends
    // inwards from it.
    const float x = right ? 1.0f : 0.0f;
    rect->SetAnchorMin({x, 0.0f});
    rect->SetAnchorMax({x, 1.0f});
    rect->SetPivot({x, 0.5f});
    rect->SetSizeDelta({width, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

// A box of `size` centred in its parent.
GameObject* Centred(std::string name, GameObject* parent, Engine::Vector2 size) {
    GameObject* object = GameObject::CreateUI(std::move(name), parent);
    Engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

// --- graphics -------------------------------------------------------------------

Engine::Image* Fill(GameObject* object, Color color, bool tapTarget = false) {
    // Images ignore taps unless asked otherwise, so decoration never takes a tap meant for the
    // object behind it.
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->RaycastTarget = tapTarget;
    return image;
}

// The cap takes no taps itself; they go to the cell around it. It is returned so that a key can
// use it as the graphic that shows the pressed state.
KeyCap* Rounded(GameObject* object, Color color, float radius, const Pictures& pictures) {
    auto* cap = object->AddComponent<KeyCap>();
    cap->SetColor(color);
    cap->RaycastTarget = false;
    cap->Radius = radius;
    cap->Corners = pictures.Discs;
    return cap;
}

// The size is a square frame; a sprite of another shape is fitted into it without distortion.
Engine::Image* Icon(GameObject* parent, Engine::Sprite* sprite, float size, Color color) {
    auto* image = Fill(Centred("Icon", parent, {size, size}), color);
    image->SetSprite(sprite);
    image->PreserveAspect = true;
    return image;
}

// Gives a single centred line of fixed size. QuestionBar switches its own label to a fitted size
// afterwards.
Engine::Text* Label(GameObject* object, std::string text, int size, Color color) {
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(std::move(text));
    label->Font = Engine::FontFace::SemiBold;
    label->FontSize = size;
    label->MaxSize = size;
    label->Alignment = Engine::TextAnchor::MiddleCenter;
    label->Wrap = false;
    label->SetColor(color);
    return label;
}

// --- keys -----------------------------------------------------------------------

// A key: its cell takes the taps (gaps included); inside it the shadow, the cap
// (which shows the pressed state) and on the cap the letter or glyph.
KeyboardKey* Key(std::string name, GameObject* row, Keyboard* keyboard, KeyboardKeyKind kind, float widthUnits,
                 Color capColor, const Metrics& m, const Pictures& pictures, const Palette& palette) {
    GameObject* cell = GameObject::CreateUI(std::move(name), row);
    Fill(cell, Color::Clear(), true);
    // Shadow and cap have the same size, with the shadow lower by ShadowOffset. On the portrait
    // keyboard the cap keeps 10 units free below and 7 above, and the shadow 7 below and 10 above.
    // The shadow is created first so that the cap covers it.
    Rounded(Stretched("Shadow", cell, m.CapInsetX, m.CapInsetY, m.CapInsetX, m.CapInsetY + m.ShadowOffset),
            palette.Shadow, m.Radius, pictures);
    GameObject* capObject = Stretched("Cap", cell, m.CapInsetX, m.CapInsetY + m.ShadowOffset, m.CapInsetX, m.CapInsetY);
    KeyCap* cap = Rounded(capObject, capColor, m.Radius, pictures);

    auto* key = cell->AddComponent<KeyboardKey>();
    key->Kind = kind;
    key->Target = keyboard;
    // Counted in the columns of the row, where a letter takes one.
    key->WidthUnits = widthUnits;
    key->TargetGraphic = cap;
    key->PressedColor = palette.Pressed;
    return key;
}

KeyboardKey* LetterKey(char letter, GameObject* row, Keyboard* keyboard, const Metrics& m, const Pictures& pictures,
                       const Palette& palette) {
    const std::string text(1, letter);
    KeyboardKey* key = Key("Key" + text, row, keyboard, KeyboardKeyKind::Letter, 1.0f, palette.LetterCap, m, pictures,
                           palette);
    key->Letter = text;
    GameObject* cell = key->GetGameObject();
    // Relies on Key having named the child Cap.
    Label(Stretched("Label", cell->FindChild("Cap"), 0.0f, 0.0f, 0.0f, 0.0f), text, m.LetterSize, palette.Ink);

    // The enlarged letter above the key while it is held.
    GameObject* preview = GameObject::CreateUI("Preview", cell);
    Engine::RectTransform* rect = preview->GetRectTransform();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.0f});
    // The cap is narrower than its cell by both insets, so this makes the bubble exactly
    // PreviewExtraWidth wider than the cap. In portrait, a cell 100 wide has a cap of 88 and a
    // preview of 100 + 30 - 12 = 118.
    rect->SetSizeDelta({m.PreviewExtraWidth - 2.0f * m.CapInsetX, m.PreviewHeight});
    // The pivot is at the bubble's bottom, so it rises from here. The cap's top lies CapInsetY
    // below the cell's top, which leaves a gap of 6 units above the cap in each size of keyboard.
    rect->SetAnchoredPosition({0.0f, -m.CapInsetY + 6.0f});
    preview->SetActive(false);
    Rounded(Stretched("Shadow", preview, 0.0f, 0.0f, 0.0f, m.ShadowOffset), palette.Shadow, m.Radius * 1.3f, pictures);
    GameObject* bubble = Stretched("Bubble", preview, 0.0f, m.ShadowOffset, 0.0f, 0.0f);
    Rounded(bubble, palette.LetterCap, m.Radius * 1.3f, pictures);
    Label(Stretched("Label", bubble, 0.0f, 0.0f, 0.0f, 0.0f), text, m.PreviewLetterSize, palette.Ink);
    key->Preview = preview;
    return key;
}

// At 1.5 units each, the two glyph keys and the seven letters of the last row add up to 1.5 + 7 +
// 1.5 = 10 columns and fill it exactly.
KeyboardKey* GlyphKey(std::string name, KeyboardKeyKind kind, Engine::Sprite* glyph, GameObject* row,
                      Keyboard* keyboard, const Metrics& m, const Pictures& pictures, const Palette& palette) {
    KeyboardKey* key = Key(std::move(name), row, keyboard, kind, 1.5f, palette.SpecialCap, m, pictures, palette);
    Icon(key->GetGameObject()->FindChild("Cap"), glyph, m.IconSize, palette.Ink);
    return key;
}

GameObject* Row(std::string name, GameObject* rows, int index) {
    GameObject* row = GameObject::CreateUI(std::move(name), rows);
    Engine::RectTransform* rect = row->GetRectTransform();
    // Each row takes a third of the height, counted from the top: index 0 spans 2/3 to 1, index 2
    // spans 0 to 1/3. Anchors are fractions, so rows scale with their parent.
    rect->SetAnchorMin({0.0f, 1.0f - static_cast<float>(index + 1) / 3.0f});
    rect->SetAnchorMax({1.0f, 1.0f - static_cast<float>(index) / 3.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* layout = row->AddComponent<KeyRowLayout>();
    // The same number of columns in each row keeps the letter keys equally wide, even in the
    // second row, whose nine letters leave one column over.
    layout->Columns = 10.0f;
    layout->Spacing = 0.0f;
    return row;
}

// --- the clue line --------------------------------------------------------------

KeyboardKey* JumpKey(std::string name, KeyboardKeyKind kind, Engine::Sprite* chevron, GameObject* bar, float width,
                     bool right, Keyboard* keyboard, const Metrics& m, const Pictures& pictures, const Palette& palette) {
    // Placed by the bar itself and not by a row layout, so no WidthUnits is set. It is put
    // together without Key because it has no shadow or raised cap.
    GameObject* cell = SideBox(std::move(name), bar, width, right);
    Fill(cell, Color::Clear(), true);
    // The pressed state shows as a soft round patch behind the chevron.
    KeyCap* patch = Rounded(Stretched("Cap", cell, 6.0f, 6.0f, 6.0f, 6.0f), palette.Bar, m.Radius, pictures);
    Icon(cell, chevron, m.IconSize, palette.Accent);
    auto* key = cell->AddComponent<KeyboardKey>();
    key->Kind = kind;
    key->Target = keyboard;
    key->TargetGraphic = patch;
    // A little darker than the bar. The patch otherwise has the bar's own colour and can't be seen
    // until the key is pressed.
    key->PressedColor = Color{0.86f, 0.90f, 0.97f, 1.0f};
    return key;
}

// Returns the text object of the clue line, which Build stores in the keyboard so that it can be
// filled later.
Engine::Text* QuestionBar(GameObject* panel, Keyboard* keyboard, bool showJumpKeys, const Metrics& m,
                          const Pictures& pictures, const Palette& palette) {
    GameObject* bar = TopStrip("QuestionBar", panel, m.BarHeight, m.BarTop, m.CapInsetX, m.CapInsetX);
    Rounded(bar, palette.Bar, m.Radius, pictures);
    const float jumpWidth = m.BarHeight * 1.15f;
    KeyboardKey* previous = JumpKey("PreviousJumpKey", KeyboardKeyKind::PreviousJump, pictures.ChevronLeft, bar,
                                    jumpWidth, false, keyboard, m, pictures, palette);
    KeyboardKey* next = JumpKey("NextJumpKey", KeyboardKeyKind::NextJump, pictures.ChevronRight, bar, jumpWidth, true,
                                keyboard, m, pictures, palette);
    // Both jump keys are created in either case and only hidden when unwanted, so the structure of
    // the bar does not depend on the setting.
    previous->GetGameObject()->SetActive(showJumpKeys);
    next->GetGameObject()->SetActive(showJumpKeys);

    // The clue must not run under the jump keys. In portrait that means 88 * 1.15 = 101.2 units on
    // each side with them, and 88 * 0.3 = 26.4 units of plain padding without.
    const float side = showJumpKeys ? jumpWidth : m.BarHeight * 0.3f;
    Engine::Text* line =
        Label(Stretched("QuestionLine", bar, side, 4.0f, side, 4.0f), std::string(), m.ClueMaxSize, palette.BarInk);
    // A long clue shrinks down to MinSize before it runs out of room; a short one stays at
    // MaxSize.
    line->BestFit = true;
    line->MinSize = m.ClueMinSize;
    line->MaxSize = m.ClueMaxSize;
    return line;
}

// --- a keyboard -----------------------------------------------------------------

Keyboard* Build(GameObject* parent, const Metrics& m, const Pictures& pictures, bool active, bool showJumpKeys,
                bool vertical, bool tablet, bool mobile) {
    const Palette palette;

    GameObject* root = GameObject::CreateUI(m.Name, parent);
    // Built hidden so that nothing wakes before the whole keyboard exists.
    root->SetActive(false);
    Engine::RectTransform* rect = root->GetRectTransform();
    // Anchored to the bottom edge with the pivot there too, so a change of height moves only the
    // top of the keyboard.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, m.Height});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // The keyboard takes the taps that miss its keys, so they never reach the field beneath.
    Fill(root, palette.Background, true);
    auto* height = root->AddComponent<KeyboardHeight>();
    // The callers set exactly one of the three flags, which tells this component whose height it
    // handles.
    height->IsVertical = vertical;
    height->IsHorizontalTablet = tablet;
    height->IsHorizontalMobile = mobile;
    auto* keyboard = root->AddComponent<Keyboard>();

    Fill(TopStrip("TopEdge", root, 2.0f, 0.0f, 0.0f, 0.0f), palette.TopEdge);
    // The content hangs from the top with the nominal height. If the root is made taller, the
    // extra room appears below the keys and they keep their size.
    GameObject* content = TopStrip("Content", root, m.Height, 0.0f, 0.0f, 0.0f);

    GameObject* panel = nullptr;
    // A fixed-width panel stays centred on a wide screen, with the keyboard's background showing
    // at its sides. Both branches use the name Rows, which RowsOf searches for.
    if (m.PanelWidth > 0.0f) {
        panel = GameObject::CreateUI("Rows", content);
        Engine::RectTransform* panelRect = panel->GetRectTransform();
        panelRect->SetAnchorMin({0.5f, 0.0f});
        panelRect->SetAnchorMax({0.5f, 1.0f});
        panelRect->SetPivot({0.5f, 0.5f});
        panelRect->SetSizeDelta({m.PanelWidth, 0.0f});
        panelRect->SetAnchoredPosition({0.0f, 0.0f});
    } else {
        panel = Stretched("Rows", content, m.PanelSideMargin, 0.0f, m.PanelSideMargin, 0.0f);
    }

    keyboard->QuestionLine = QuestionBar(panel, keyboard, showJumpKeys, m, pictures, palette);

    // In portrait this is 12 + 88 + 8 = 108 units from the top, and the rows fill the rest down to
    // RowsBottom.
    const float rowsTop = m.BarTop + m.BarHeight + m.RowsTopGap;
    GameObject* rows = Stretched("KeyRows", panel, 0.0f, m.RowsBottom, 0.0f, rowsTop);
    constexpr std::string_view Letters[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    GameObject* rowObjects[3] = {};
    for (int i = 0; i < 3; ++i) rowObjects[i] = Row("Row" + std::to_string(i + 1), rows, i);

    // Created before the letters so that it is the first child of the last row and stands to the
    // left of Z.
    GlyphKey("RotateKey", KeyboardKeyKind::Rotate, pictures.Rotate, rowObjects[2], keyboard, m, pictures, palette);
    for (int i = 0; i < 3; ++i)
        for (char letter : Letters[i]) {
            KeyboardKey* key = LetterKey(letter, rowObjects[i], keyboard, m, pictures, palette);
            if (letter == 'Z') keyboard->ZButton = key->GetRectTransform();
            if (letter == 'Y') keyboard->YButton = key->GetRectTransform();
        }
    // Created after the letters, so it ends the last row.
    GlyphKey("BackKey", KeyboardKeyKind::Back, pictures.Backspace, rowObjects[2], keyboard, m, pictures, palette);

    // With all keys and references in place the object may wake. The landscape keyboards are
    // passed false here and stay hidden.
    root->SetActive(active);
    return keyboard;
}

}  // namespace

// The single builders each fetch their own pictures and do not touch a LayoutData record. This one
// is visible at once.
Keyboard* KeyboardBuilder::BuildVertical(GameObject* parent, bool showJumpKeys) {
    return Build(parent, VerticalMetrics, MakePictures(), true, showJumpKeys, true, false, false);
}

// Starts hidden, and the caller decides when to show it.
Keyboard* KeyboardBuilder::BuildHorizontalTablet(GameObject* parent, bool showJumpKeys) {
    return Build(parent, TabletMetrics, MakePictures(), false, showJumpKeys, false, true, false);
}

Keyboard* KeyboardBuilder::BuildHorizontalMobile(GameObject* parent, bool showJumpKeys) {
    return Build(parent, MobileMetrics, MakePictures(), false, showJumpKeys, false, false, true);
}

// Gives the panel that holds both the clue line and the key rows, not the inner KeyRows object.
// The result is null when a child on the path is missing.
Engine::RectTransform* KeyboardBuilder::RowsOf(const Keyboard& keyboard) {
    GameObject* content = keyboard.GetGameObject()->FindChild("Content");
    GameObject* rows = content != nullptr ? content->FindChild("Rows") : nullptr;
    return rows != nullptr ? rows->GetRectTransform() : nullptr;
}

// Writes four fields of the layout record: the rectangle of each keyboard, and for the mobile one
// also its panel.
void KeyboardBuilder::BuildAll(GameObject* parent, LayoutData& layout, bool showJumpKeys) {
    const Pictures pictures = MakePictures();
    Keyboard* vertical = Build(parent, VerticalMetrics, pictures, true, showJumpKeys, true, false, false);
    Keyboard* tablet = Build(parent, TabletMetrics, pictures, false, showJumpKeys, false, true, false);
    Keyboard* mobile = Build(parent, MobileMetrics, pictures, false, showJumpKeys, false, false, true);
    layout.VerticalKeyboard = vertical->GetRectTransform();
    layout.HorizontalKeyboardTablet = tablet->GetRectTransform();
    layout.HorizontalKeyboardMobile = mobile->GetRectTransform();
    layout.HorizontalKeyboardRowsMobile = RowsOf(*mobile);
}

}  // namespace Crosswords::Scenes
