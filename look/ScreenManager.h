#pragma once
// Keeps the game's two layouts, vertical and horizontal, in step with the
// screen. The screen is held in portrait except while the gameplay screen is
// shown, where it may turn to landscape; on a desktop the window is the
// screen, and a window wider than tall is landscape.
//
// Every frame:
//   1. rotation rule: with the gameplay screen shown, landscape rotations are
//      allowed and the screen follows the device; otherwise they are
//      forbidden and the screen is set to portrait (each switch logged once);
//   2. the layout becomes Horizontal when the screen is wider than tall,
//      Vertical otherwise; a change switches it (below);
//   3. while the device is turned but the screen has not followed yet
//      (IsRotating), the gameplay screen, the grid lines and both keyboards are
//      hidden; otherwise the keyboard of the layout in force is shown.
// Switching the layout: the field's scroll view ends on the keyboard of the
// new layout, the popups' container on the landscape keyboard (or the bottom
// in portrait), the popups and every ScaleLayoutElement get the popup scale
// (1, or width / height in landscape), every ScreenOrientationLayoutElement
// beneath the gameplay canvas is shown exactly in its layout, and
// ScreenOrientationChanged is published. When created it also scales the UI's
// drag threshold to the screen's density.

#include <string_view>

#include "look/ScreenOrientation.h"
#include "look/ScreenOrientationLayout.h"
#include "platform/core/DeviceOrientation.h"
#include "platform/core/GameObject.h"  // before Cloneable.h (include order of the core)
#include "platform/core/Cloneable.h"

namespace Assets::Scripts::Views {
class ViewBase;
}  // namespace Assets::Scripts::Views

namespace Crosswords {

class LayoutData;

class ScreenManager final : public Engine::Cloneable<ScreenManager> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.ScreenManager";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&ScreenManager::LayoutData);
    }

    // Injected.
    Crosswords::LayoutData* LayoutData = nullptr;

    // Editor values: the gameplay screen (recognised among the shown views),
    // its object and its content (shown exactly while the screen is), and the
    // object carrying the grid lines.
    Assets::Scripts::Views::ViewBase* GameplayView = nullptr;
    Engine::GameObject* GameplayViewObject = nullptr;
    Engine::GameObject* GameplayViewContent = nullptr;
    Engine::GameObject* Lines = nullptr;
    // The height (canvas units) the popups need: in landscape they grow by the
    // screen's width / height, but never beyond what fits above the keyboard.
    // 0: no such limit.
    float PopupsHeight = 1240.0f;

    void ChangeScreenSizeOrientation(ScreenOrientation orientation);
    // The rotation rule; also called right after the gameplay screen was left.
    void UpdateScreenOrientationSettings();
    // The scroll view's lower edge on the keyboard in force.
    void UpdateLayout() { RefreshScrollRect(); }
    float GetKeyboardHeight(ScreenOrientation orientation) const;
    bool IsDeviceVertical() const { return !IsDeviceHorizontal(); }
    bool IsDeviceHorizontal() const;
    Engine::DeviceOrientation GetDeviceOrientation() const;
    bool IsRotating(ScreenOrientation orientation) const;

    // The UI's drag threshold for a screen of `dpi` dots per inch.
    static int ScaledDragThreshold(int threshold, float dpi);
    // Whether an element of `layout` is shown in `orientation`.
    static bool IsShownIn(ScreenOrientationLayout layout, ScreenOrientation orientation, bool isTablet);
    // 1 vertical; horizontal the screen's width / height, at most what lets
    // `popupsHeight` units fit into `roomHeight` (no limit for a height of 0).
    static float PopupScale(ScreenOrientation orientation, float screenWidth, float screenHeight, float roomHeight = 0.0f,
                            float popupsHeight = 0.0f);

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateDragThreshold();
    void RefreshScrollRect();
    void ApplyRotationState(ScreenOrientation orientation);
    bool IsGameplayViewShown() const;

    bool _isGameplayViewJustShown = false;
    bool _subscribed = false;
};

}  // namespace Crosswords
