/*
 * Assembles the object tree of the gameplay screen from the top down and collects pointers to its
 * parts on the way. The background fills the whole content, while the grid window, banner strip,
 * header and keyboards share a child kept inside the safe area. They are created in that order,
 * which puts the header and the keyboards over the grid. Result serves the caller that builds the
 * scene, and LayoutData receives the rectangles that are moved later. The viewport for the grid's
 * lines is made separately but starts from the same insets.
 */
#include "scenes/GameplayScreenBuilder.h"

#include "field/keyboard/Keyboard.h"
#include "look/LayoutData.h"
#include "look/OffsetItem.h"
#include "look/RectFollower.h"
#include "platform/ui/RectMask2D.h"
#include "scenes/KeyboardBuilder.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenSprites.h"
#include "screens/GameplayView.h"

namespace Crosswords::Scenes {
namespace {

using Assets::Scripts::Views::GameplayView;
using Engine::FontFace;
using Engine::GameObject;
using K = ScreenKit;

constexpr float KeyboardHeight = KeyboardBuilder::VerticalHeight;

// Shared by the grid window and the lines viewport so that both start with identical edges: the
// keyboard height free at the bottom and the header height free at the top.
GameObject* FieldArea(std::string name, GameObject* parent) {
    return K::Stretched(std::move(name), parent, 0.0f, KeyboardHeight, 0.0f, GameplayScreenBuilder::HeaderHeight);
}

// Fills in the Header and Title of the result. The button callbacks hold the raw view pointer,
// which works because the view sits on an ancestor of the header.
void Header(GameObject* content, GameplayView* view, GameplayScreenBuilder::Result& result,
            const ScreenPalette& palette) {
    constexpr float Size = GameplayScreenBuilder::HeaderButtonSize;
    GameObject* header = K::TopStrip("Header", content, 0.0f, GameplayScreenBuilder::HeaderHeight);
    result.Header = header;
    // Taps on the header never reach the grid scrolled beneath it.
    K::Fill(header, palette.Header, true);
    // Both anchors and the pivot lie on the header's bottom edge, so the line spans the full width
    // and its 3 units of height stay inside the header.
    GameObject* divider = GameObject::CreateUI("Divider", header);
    Engine::RectTransform* line = divider->GetRectTransform();
    line->SetAnchorMin({0.0f, 0.0f});
    line->SetAnchorMax({1.0f, 0.0f});
    line->SetPivot({0.5f, 0.0f});
    line->SetSizeDelta({0.0f, 3.0f});
    line->SetAnchoredPosition({0.0f, 0.0f});
    K::Fill(divider, palette.Divider);

    GameObject* back = K::Placed("BackButton", header, {0.0f, 0.5f}, {0.0f, 0.5f}, {28.0f, 0.0f}, {Size, Size});
    Engine::Image* backFace = K::Disc(back, palette.Background, true);
    K::MakeButton(back, backFace, palette.Background, palette.Divider, [view] { view->OnBack(); });
    K::Icon(back, ScreenSprites::ChevronLeft(), 68.0f, palette.Ink);

    // The inset is equal on both sides to keep the title centred. A button ends at 28 + 104 = 132
    // units from its edge, which leaves 48 units before the title begins at 180.
    result.Title = K::FittedLabel(K::Stretched("Title", header, 180.0f, 0.0f, 180.0f, 0.0f), "", FontFace::SemiBold,
                                  52, 30, palette.Ink);

    // Mirrors the back button: anchor and pivot move to the right edge, and the inset turns
    // negative because it points inwards from there.
    GameObject* help = K::Placed("HelpButton", header, {1.0f, 0.5f}, {1.0f, 0.5f}, {-28.0f, 0.0f}, {Size, Size});
    Engine::Image* helpFace = K::Disc(help, palette.Accent, true);
    K::MakeButton(help, helpFace, palette.Accent, palette.AccentPressed, [view] { view->OnHelp(); });
    K::Label(K::Stretched("Glyph", help, 0.0f, 4.0f, 0.0f, 0.0f), "?", FontFace::SemiBold, 62, palette.AccentInk);
}

}  // namespace

GameplayScreenBuilder::Result GameplayScreenBuilder::Build(GameObject* canvas, LayoutData& layout, bool showJumpKeys,
                                                           const ScreenPalette& palette) {
    Result result;
    GameObject* root = K::Stretched("GameplayView", canvas);
    auto* view = root->AddComponent<GameplayView>();
    view->ViewName = "Game";  // the screen name reported to analytics (with the difficulty)
    result.View = view;
    GameObject* content = K::Stretched("Content", root);
    // Taken before the local variable is redirected to the safe area child, so the view's Content
    // includes the background as well.
    view->Content = content;

    K::Fill(K::Stretched("Background", content), palette.Background);
    // Everything but the background stays clear of the top and side unsafe
    // areas; the keyboards grow over the bottom one.
    content = K::Stretched("SafeArea", content);
    auto* safe = content->AddComponent<OffsetItem>();
    safe->TopOffset = OffsetSize::SafeArea;
    safe->HasLeftOffset = true;
    safe->HasRightOffset = true;

    // The grid's window: it takes the drags that miss the cells, and shows the
    // screen's own background (which follows the look) where no cell covers it.
    GameObject* area = FieldArea("FieldScrollRect", content);
    K::Fill(area, Engine::Color::Clear(), true);
    area->AddComponent<Engine::RectMask2D>();
    GameObject* field = GameObject::CreateUI("Field", area);
    // Anchors and pivot share the top left corner, so a size given later extends the grid to the
    // right and downwards while its first corner stays put. It starts with no size.
    Engine::RectTransform* fieldRect = field->GetRectTransform();
    fieldRect->SetAnchorMin({0.0f, 1.0f});
    fieldRect->SetAnchorMax({0.0f, 1.0f});
    fieldRect->SetPivot({0.0f, 1.0f});
    fieldRect->SetSizeDelta({0.0f, 0.0f});
    fieldRect->SetAnchoredPosition({0.0f, 0.0f});
    auto* scroll = area->AddComponent<Engine::ScrollRect>();
    scroll->Content = fieldRect;
    scroll->Movement = Engine::MovementType::Elastic;
    result.FieldScrollRect = area->GetRectTransform();
    result.Field = fieldRect;
    result.ScrollView = scroll;

    // The strip at the grid's lower edge (room for a banner; nothing is shown in it).
    GameObject* banner = GameObject::CreateUI("FieldBannerPlaceholder", content);
    Engine::RectTransform* bannerRect = banner->GetRectTransform();
    bannerRect->SetAnchorMin({0.0f, 0.0f});
    bannerRect->SetAnchorMax({1.0f, 0.0f});
    bannerRect->SetPivot({0.5f, 0.0f});
    // With zero height the strip takes no room. Its bottom sits at the keyboard height, exactly
    // where FieldArea puts the grid's lower edge.
    bannerRect->SetSizeDelta({0.0f, 0.0f});
    bannerRect->SetAnchoredPosition({0.0f, KeyboardHeight});
    result.FieldBannerPlaceholder = bannerRect;

    Header(content, view, result, palette);

    GameObject* keyboards = K::Stretched("Keyboards", content);
    KeyboardBuilder::BuildAll(keyboards, layout, showJumpKeys);
    result.Keyboards = keyboards;
    // BuildAll has just stored the portrait keyboard's rectangle in the layout record, so this
    // lookup can only come after it.
    result.VerticalKeyboard = layout.VerticalKeyboard->GetGameObject()->GetComponent<Assets::Scripts::Keyboard>();

    layout.ScrollRect = result.FieldScrollRect;
    layout.FieldBannerPlaceholder = bannerRect;
    return result;
}

// The insets are only a starting position; the follower then ties the viewport to the grid window.
// The mask cuts off lines that scroll past the window's edges.
GameObject* GameplayScreenBuilder::BuildLinesViewport(GameObject* canvas, Engine::RectTransform* fieldArea) {
    GameObject* viewport = FieldArea("LinesViewport", canvas);
    viewport->AddComponent<Engine::RectMask2D>();
    viewport->AddComponent<RectFollower>()->Target = fieldArea;
    return viewport;
}

}  // namespace Crosswords::Scenes
