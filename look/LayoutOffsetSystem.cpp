/*
 * Turns the safe-area fractions into anchors, offsets and sizes of the marked screen elements.
 * Initialize fills the two mark lists in the shared LayoutData; RefreshOffset then works from
 * those lists, and an orientation change runs it again without a new search. Offset marks come
 * first, then the popups' container, then the keyboard heights. The orientation and the tablet
 * flag are read from LayoutData, so they must be up to date before a refresh.
 */
#include "look/LayoutOffsetSystem.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "frame/Static.h"
#include "look/KeyboardHeight.h"
#include "look/LayoutData.h"
#include "look/OffsetItem.h"
#include "look/SafeAreaData.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/CanvasScaler.h"

namespace Crosswords {
namespace {

template <class T>
void Collect(Engine::RectTransform* root, std::vector<T*>& out) {
    if (root != nullptr) root->GetGameObject()->GetComponentsInChildren(true, out);
}

// Gives the rectangle the height `height`, whatever its anchors span.
void SetHeight(Engine::RectTransform& rect, float height) {
    // The size delta is what is added to the span between the anchors. With a parent 1000 high and
    // anchors at 0.2 and 0.7 the span is 500, so a height of 300 needs a delta of -200.
    const float span = rect.ParentSize().y * (rect.AnchorMax().y - rect.AnchorMin().y);
    rect.SetSizeDelta({rect.SizeDelta().x, height - span});
}

void SetWidth(Engine::RectTransform& rect, float width) {
    const float span = rect.ParentSize().x * (rect.AnchorMax().x - rect.AnchorMin().x);
    rect.SetSizeDelta({width - span, rect.SizeDelta().y});
}

}  // namespace

// Full adds nothing for a banner, so it gives the same fraction as SafeArea.
float LayoutOffsetSystem::Fraction(OffsetSize size, float topPercentage) {
    switch (size) {
        case OffsetSize::None:
        case OffsetSize::Banner: return 0.0f;
        case OffsetSize::SafeArea:
        case OffsetSize::Full: return topPercentage;
    }
    throw std::invalid_argument("Not supported TopOffset: " + std::to_string(static_cast<int>(size)));
}

float LayoutOffsetSystem::KeyboardHeightFor(float height, float bottomUnits, float leastWithBottomArea) {
    if (bottomUnits <= 0.0f) return height;
    // With a least height of 538, an authored 480 and a strip of 30 give 510, which is raised to
    // 538; a strip of 80 gives 560. Without a strip the 480 is returned as it is, even though it
    // is below the least height.
    return std::max(leastWithBottomArea, height + bottomUnits);
}

void LayoutOffsetSystem::Initialize() {
    if (Data == nullptr) {
        Engine::Log::Warning("LayoutOffsetSystem. No LayoutData: no offsets applied.");
        return;
    }
    // Emptied first so that a second Initialize does not list the same marks twice.
    Data->OffsetItems.clear();
    Data->KeyboardHeightItems.clear();
    for (Engine::RectTransform* root : {Data->ViewsRoot, Data->GameplayCanvas, Data->LinesCanvas}) {
        Collect(root, Data->OffsetItems);
        Collect(root, Data->KeyboardHeightItems);
    }
    RefreshOffset();
}

void LayoutOffsetSystem::RefreshOffset() {
    if (Data == nullptr || SafeAreaData == nullptr) return;
    const float bottom = SafeAreaData->BottomPercentage();
    const float top = SafeAreaData->TopPercentage();
    const float left = SafeAreaData->LeftPercentage();
    const float right = SafeAreaData->RightPercentage();
    char line[160];
    std::snprintf(line, sizeof line, "RefreshUI, bottomOffset: %g, topSafeArea: %g, bannerHeight: %g", bottom, top, 0.0);
    Engine::Log::Info(line);

    for (OffsetItem* item : Data->OffsetItems) ApplyOffset(*item, top, bottom, left, right);

    if (Engine::RectTransform* popups = Data->PopupsOffsetContainer) {
        // The vertical layout writes 0 here, which takes back the shift left by an earlier
        // horizontal one. A parent 1000 high with a top fraction of 0.05 gives a shift of 50,
        // stored as -50 because offsets grow upwards.
        const float shift = Data->ScreenOrientation == ScreenOrientation::Horizontal ? popups->ParentSize().y * top : 0.0f;
        popups->SetOffsetMax({popups->OffsetMax().x, -shift});
    }
    ApplyKeyboardHeights(bottom);
}

void LayoutOffsetSystem::ApplyOffset(OffsetItem& item, float top, float bottom, float left, float right) const {
    Engine::RectTransform* rect = item.GetRectTransform();
    if (rect == nullptr) return;
    const Engine::Vector2 parent = rect->ParentSize();
    // Written for marks with TopOffset None as well: their top edge is set to the upper anchor,
    // and an authored top offset is not kept.
    rect->SetOffsetMax({rect->OffsetMax().x, -parent.y * Fraction(item.TopOffset, top)});
    if (item.TopHeight != OffsetSize::None) SetHeight(*rect, parent.y * Fraction(item.TopHeight, top));
    // An anchor is already a fraction of the parent, so `bottom` is used as it is. The side
    // offsets below are in units and need the parent's width: a left fraction of 0.04 in a width
    // of 2000 gives 80.
    if (item.HasBottomOffset) rect->SetAnchorMin({rect->AnchorMin().x, bottom});
    if (item.HasLeftOffset) rect->SetOffsetMin({parent.x * left, rect->OffsetMin().y});
    if (item.HasLeftWidth) SetWidth(*rect, parent.x * left);
    if (item.HasRightOffset) rect->SetOffsetMax({-parent.x * right, rect->OffsetMax().y});
}

void LayoutOffsetSystem::ApplyKeyboardHeights(float bottom) const {
    const Assets::Scripts::Build::KeyboardHeights& heights = Assets::Scripts::Static::Profile().Keyboards;
    // The bottom strip in canvas units: the canvas is a fixed number of units high.
    const float bottomUnits = bottom * Engine::CanvasScaler::CanvasSize().y;
    const bool vertical = Data->ScreenOrientation == ScreenOrientation::Vertical;
    const bool tablet = Data->IsTabletScreenType;
    for (KeyboardHeight* item : Data->KeyboardHeightItems) {
        Engine::RectTransform* rect = item->RectTransform();
        if (rect == nullptr) continue;
        // At most one of these three cases applies in a pass, so a mark with several flags takes
        // the height of the layout in force.
        if (item->IsVertical && vertical)
            SetHeight(*rect, KeyboardHeightFor(heights.Vertical, bottomUnits, VerticalHeightWithBottomArea));
        // The tablet height is its own least height, so it simply grows by the strip.
        if (item->IsHorizontalTablet && !vertical && tablet)
            SetHeight(*rect, KeyboardHeightFor(heights.HorizontalTablet, bottomUnits, heights.HorizontalTablet));
        if (item->IsHorizontalMobile && !vertical && !tablet)
            SetHeight(*rect, KeyboardHeightFor(heights.HorizontalMobile, bottomUnits, MobileHeightWithBottomArea));
    }
}

}  // namespace Crosswords
