#include "scenes/OtherAppsBuilder.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ScreenKit.h"
#include "services/OtherAppPanel.h"

namespace Crosswords::Scenes {
namespace {

using Engine::FontFace;
using Engine::GameObject;
using Engine::TextAnchor;
using K = ScreenKit;

constexpr int CardRadius = 40;

OtherAppPanel* Panel(GameObject* card, const ScreenPalette& palette) {
    K::ShadowFor(card, CardRadius, 8.0f);
    Engine::Graphic* face = K::Rounded(card, palette.Header, CardRadius, true);
    auto* panel = card->AddComponent<OtherAppPanel>();
    panel->Content = card;
    // The whole card is the tap target. The handler keeps a plain pointer to the panel, which sits
    // on the same card.
    K::MakeButton(card, face, palette.Header, palette.Soft, [panel] { panel->Redirect(); });
    return panel;
}

// The icon's place: a small grid tile in the accent colour, covered by the icon once it is there.
void IconPlace(GameObject* place, OtherAppPanel* panel, const ScreenPalette& palette) {
    K::Rounded(place, palette.Soft, 30);
    // SizeDelta gives the real side here because both callers place the square with a single
    // anchor point; on a stretched place it would not. For a side of 132 the cell is 36.96, the
    // gap 7.92 and the origin 25.08, which centres the two-by-two grid.
    const float size = place->GetRectTransform()->SizeDelta().x;
    const float cell = size * 0.28f, gap = size * 0.06f, origin = (size - 2.0f * cell - gap) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        const float x = origin + static_cast<float>(i % 2) * (cell + gap), y = origin + static_cast<float>(i / 2) * (cell + gap);
        GameObject* tile = K::Placed("Tile", place, {0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {cell, cell});
        K::Rounded(tile, i == 0 ? palette.Accent : palette.Header, 8);
    }
    GameObject* iconObject = K::Stretched("Icon", place);
    auto* icon = iconObject->AddComponent<Engine::Image>();
    icon->PreserveAspect = true;
    panel->Icon = icon;
    iconObject->SetActive(false);
}

}  // namespace

OtherAppPanel* OtherAppsBuilder::BuildTall(GameObject* card, const ScreenPalette& palette) {
    OtherAppPanel* panel = Panel(card, palette);
    IconPlace(K::Placed("IconPlace", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {132.0f, 132.0f}), panel, palette);
    panel->Title = K::FittedLabel(K::TopStrip("Title", card, 176.0f, 60.0f, 24.0f), "", FontFace::SemiBold, 40, 26,
                                  palette.Ink);
    // The top inset of 240 clears the title strip, which ends at 176 + 60 = 236.
    Engine::Text* description = K::FittedLabel(K::Stretched("Description", card, 26.0f, 20.0f, 26.0f, 240.0f), "",
                                               FontFace::Light, 32, 22, palette.SoftInk, TextAnchor::UpperCenter);
    description->Wrap = true;
    panel->Description = description;
    return panel;
}

OtherAppPanel* OtherAppsBuilder::BuildWide(GameObject* card, const ScreenPalette& palette) {
    OtherAppPanel* panel = Panel(card, palette);
    IconPlace(K::Placed("IconPlace", card, {0.0f, 0.5f}, {0.0f, 0.5f}, {36.0f, 0.0f}, {150.0f, 150.0f}), panel, palette);
    // The left inset of 220 leaves 34 units beside the icon, which ends at 36 + 150 = 186.
    GameObject* texts = K::Stretched("Texts", card, 220.0f, 24.0f, 40.0f, 24.0f);
    panel->Title = K::FittedLabel(K::TopStrip("Title", texts, 4.0f, 66.0f), "", FontFace::SemiBold, 46, 30, palette.Ink,
                                  TextAnchor::MiddleLeft);
    Engine::Text* description = K::FittedLabel(K::Stretched("Description", texts, 0.0f, 0.0f, 0.0f, 76.0f), "",
                                               FontFace::Light, 34, 22, palette.SoftInk, TextAnchor::UpperLeft);
    description->Wrap = true;
    panel->Description = description;
    return panel;
}

}  // namespace Crosswords::Scenes
