#pragma once
// Holds the screens clear of the device's unsafe areas and sizes the
// on-screen keyboards. At start-up it collects every OffsetItem and
// KeyboardHeight mark beneath the screens' root, the gameplay canvas and the
// lines canvas (inactive ones included; later elements are not collected);
// each refresh then applies the current safe area to every mark:
//   - the top edge goes the top unsafe fraction of the parent's height below
//     its anchors (TopOffset SafeArea or Full; Banner and None are 0), and
//     TopHeight gives the element that height;
//   - HasBottomOffset puts the lower anchor at the bottom unsafe fraction;
//     HasLeftOffset / HasRightOffset move the side edges in by the side unsafe
//     fractions of the parent's width; HasLeftWidth makes the element as wide
//     as the left unsafe strip;
//   - the popups' container starts below the top unsafe area in the
//     horizontal layout and at the top in the vertical one;
//   - each keyboard of the layout in force takes its game's height; with a
//     bottom unsafe area it grows by that area (at least to 538 units
//     vertical and 730 phone landscape), so the keys stay above it. Marks of
//     the other layout keep their last height.

#include <string_view>

#include "look/OffsetSize.h"

namespace Crosswords {

class LayoutData;
class OffsetItem;
class SafeAreaData;

class LayoutOffsetSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.LayoutOffsetSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&LayoutOffsetSystem::Data);
        m.Field(&LayoutOffsetSystem::SafeAreaData);
    }

    LayoutData* Data = nullptr;
    Crosswords::SafeAreaData* SafeAreaData = nullptr;

    static constexpr float VerticalHeightWithBottomArea = 538.0f;
    static constexpr float MobileHeightWithBottomArea = 730.0f;

    // Collects the marks, then RefreshOffset().
    void Initialize();
    void RefreshOffset();
    void OnScreenOrientationChanged() { RefreshOffset(); }

    // The fraction of the parent's height that `size` stands for. Throws
    // std::invalid_argument "Not supported TopOffset: {value}" outside the enumeration.
    static float Fraction(OffsetSize size, float topPercentage);
    // The keyboard height for an authored (no bottom area) height and the
    // bottom unsafe strip in canvas units, at least `leastWithBottomArea`
    // when there is a bottom strip.
    static float KeyboardHeightFor(float height, float bottomUnits, float leastWithBottomArea);

private:
    void ApplyOffset(OffsetItem& item, float top, float bottom, float left, float right) const;
    void ApplyKeyboardHeights(float bottom) const;
};

}  // namespace Crosswords
