/*
 * Measures the device's screen against the stored layout in every Update and adjusts whatever
 * depends on it. LayoutData->ScreenOrientation is the state a change is judged by, so a switch
 * runs once per change, while the visibility for a turn in progress is applied every frame. The
 * flag _isGameplayViewJustShown links the view event to that visibility: it suspends the turn
 * check from the showing of the gameplay view until Update next switches the layout.
 */
#include "look/ScreenManager.h"

#include <algorithm>
#include <string>

#include "frame/ComponentSubscribeExtensions.h"
#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "look/LayoutData.h"
#include "look/ScaleLayoutElement.h"
#include "look/ScreenOrientationLayoutElement.h"
#include "platform/core/Device.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRemap.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/EventSystem.h"

namespace Crosswords {

using Engine::DeviceOrientation;

namespace {

// Skips an object that is missing or already in the wanted state, since ApplyRotationState comes
// through here every frame.
void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
}

void SetActive(Engine::RectTransform* rect, bool active) {
    if (rect != nullptr) SetActive(rect->GetGameObject(), active);
}

}  // namespace

void ScreenManager::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(GameplayViewObject);
    remap(GameplayViewContent);
    remap(Lines);
}

int ScreenManager::ScaledDragThreshold(int threshold, float dpi) {
    // At 160 dpi the threshold stays as it is. A threshold of 10 becomes 20 at 320 dpi; at 120 dpi
    // the product 7.5 is cut to 7 and the maximum keeps 10, so the result never falls below the
    // input.
    return std::max(threshold, static_cast<int>(dpi * static_cast<float>(threshold) / 160.0f));
}

bool ScreenManager::IsShownIn(ScreenOrientationLayout layout, ScreenOrientation orientation, bool isTablet) {
    const bool horizontal = orientation == ScreenOrientation::Horizontal;
    switch (layout) {
        case ScreenOrientationLayout::Vertical: return !horizontal;
        case ScreenOrientationLayout::Horizontal: return horizontal;
        case ScreenOrientationLayout::HorizontalTablet: return horizontal && isTablet;
        case ScreenOrientationLayout::HorizontalMobile: return horizontal && !isTablet;
    }
    // Reached only by a value outside the four enumerators; such an element is hidden in both
    // layouts.
    return false;
}

float ScreenManager::PopupScale(ScreenOrientation orientation, float screenWidth, float screenHeight, float roomHeight,
                               float popupsHeight) {
    // The height check also protects the division below.
    if (orientation == ScreenOrientation::Vertical || screenHeight <= 0.0f) return 1.0f;
    const float scale = screenWidth / screenHeight;
    if (popupsHeight <= 0.0f || roomHeight <= 0.0f) return scale;
    // On a 1920 x 1080 screen the plain scale is about 1.78. With 1488 units of room and popups of
    // 1240 the limit is 1.2, so 1.2 is used.
    return std::min(scale, roomHeight / popupsHeight);
}

void ScreenManager::Awake() {
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::ViewShown,
                                            [this](Assets::Scripts::Views::ViewBase* const& view) {
                                                // Without the null check, a null view would match a
                                                // GameplayView that was left unset.
                                                if (view != nullptr && view == GameplayView)
                                                    _isGameplayViewJustShown = true;
                                            });
    _subscribed = true;
    UpdateDragThreshold();
}

void ScreenManager::OnDestroy() {
    // The handler captures this object, so it must not stay subscribed after the object is gone.
    // The flag limits the removal to an object whose Awake did subscribe.
    if (!_subscribed) return;
    _subscribed = false;
    if (auto* listener = GetComponent<EventsListener>()) listener->UnSubscribe(MetagameEvents::ViewShown);
}

void ScreenManager::Start() { ChangeScreenSizeOrientation(ScreenOrientation::Vertical); }

void ScreenManager::Update() {
    UpdateScreenOrientationSettings();
    const Engine::IDeviceInfo& device = Engine::Device::Current();
    // A square screen counts as vertical, because only a height below the width gives Horizontal.
    const ScreenOrientation orientation =
        device.ScreenHeight() < device.ScreenWidth() ? ScreenOrientation::Horizontal : ScreenOrientation::Vertical;
    if (LayoutData != nullptr && orientation != LayoutData->ScreenOrientation) {
        // Cleared before the switch, so the ApplyRotationState call below already checks for a
        // turn again in this frame.
        _isGameplayViewJustShown = false;
        ChangeScreenSizeOrientation(orientation);
    }
    ApplyRotationState(orientation);
}

void ScreenManager::UpdateDragThreshold() {
    Engine::EventSystem& events = Engine::EventSystem::Current();
    // The result replaces the value it was computed from, so a second call would scale it again;
    // Awake is the only caller.
    events.PixelDragThreshold = ScaledDragThreshold(events.PixelDragThreshold, Engine::Device::Current().ScreenDpi());
    Engine::Log::Info("Drag threshold updated to " + std::to_string(events.PixelDragThreshold));
}

bool ScreenManager::IsGameplayViewShown() const {
    // Asks the content, not GameplayViewObject: ApplyRotationState switches that one off during a
    // turn, and testing it would forbid landscape in the middle of the turn.
    return GameplayViewContent != nullptr && GameplayViewContent->ActiveSelf();
}

void ScreenManager::UpdateScreenOrientationSettings() {
    Engine::IDeviceInfo& device = Engine::Device::Current();
    // The device's own landscape-left flag serves as the memory of the last switch. Settings and
    // log lines are therefore touched only when it disagrees with the gameplay screen's state, not
    // in every frame.
    const bool allowed = device.AutorotateToLandscapeLeft();
    const bool shown = IsGameplayViewShown();
    if (shown && !allowed) {
        Engine::Log::Info("ScreenManager. Switch ON autorotate to landscape.");
        device.SetAutorotateToLandscape(true, true);
        device.SetRequestedOrientation(Engine::ScreenOrientationSetting::AutoRotation);
    } else if (!shown && allowed) {
        Engine::Log::Info("ScreenManager. Switch OFF autorotate to landscape.");
        device.SetAutorotateToLandscape(false, false);
        device.SetRequestedOrientation(Engine::ScreenOrientationSetting::Portrait);
    }
}

DeviceOrientation ScreenManager::GetDeviceOrientation() const { return Engine::Device::Current().Orientation(); }

bool ScreenManager::IsDeviceHorizontal() const {
    const DeviceOrientation device = GetDeviceOrientation();
    return device == DeviceOrientation::LandscapeLeft || device == DeviceOrientation::LandscapeRight;
}

// Compares how the device is held with the layout passed in: a device in LandscapeLeft with a
// Vertical layout is rotating, and so is one in Portrait with a Horizontal layout.
bool ScreenManager::IsRotating(ScreenOrientation orientation) const {
    const DeviceOrientation device = GetDeviceOrientation();
    const bool upright = device == DeviceOrientation::Portrait || device == DeviceOrientation::PortraitUpsideDown ||
                         device == DeviceOrientation::LandscapeLeft || device == DeviceOrientation::LandscapeRight;
    // Readings other than these four orientations do not tell which way the screen will go, so
    // they never hide anything. The same holds just after the gameplay view was shown, when the
    // device may already be held sideways while the layout is still vertical.
    if (!upright || _isGameplayViewJustShown) return false;
    const bool horizontal = orientation == ScreenOrientation::Horizontal;
    return horizontal != IsDeviceHorizontal();
}

void ScreenManager::ApplyRotationState(ScreenOrientation orientation) {
    const bool rotating = IsRotating(orientation);
    SetActive(GameplayViewObject, !rotating);
    SetActive(Lines, !rotating);
    // The gameplay object and the lines above need no layout data; only the keyboards do.
    if (LayoutData == nullptr) return;
    SetActive(LayoutData->HorizontalKeyboard, !rotating && orientation == ScreenOrientation::Horizontal);
    SetActive(LayoutData->VerticalKeyboard, !rotating && orientation == ScreenOrientation::Vertical);
}

// Gives 0 when the layout data or that keyboard is missing, which puts the edges computed from it
// at offset 0.
float ScreenManager::GetKeyboardHeight(ScreenOrientation orientation) const {
    if (LayoutData == nullptr) return 0.0f;
    const Engine::RectTransform* keyboard =
        orientation == ScreenOrientation::Horizontal ? LayoutData->HorizontalKeyboard : LayoutData->VerticalKeyboard;
    return keyboard != nullptr ? keyboard->Height() : 0.0f;
}

void ScreenManager::RefreshScrollRect() {
    if (LayoutData == nullptr || LayoutData->ScrollRect == nullptr) return;
    Engine::RectTransform* scroll = LayoutData->ScrollRect;
    // Only the lower edge moves; the left offset is written back as it was.
    scroll->SetOffsetMin({scroll->OffsetMin().x, GetKeyboardHeight(LayoutData->ScreenOrientation)});
}

void ScreenManager::ChangeScreenSizeOrientation(ScreenOrientation orientation) {
    Engine::Log::Info("Change screen orientation: " + Engine::EnumToString(orientation));
    if (LayoutData == nullptr) {
        // Listeners hear of the change even when there is no layout data to adjust.
        MetagameEvents::ScreenOrientationChanged.Publish();
        return;
    }
    // Must be stored before RefreshScrollRect, which picks the keyboard from this field and would
    // otherwise use the previous layout's height.
    LayoutData->ScreenOrientation = orientation;
    RefreshScrollRect();

    const bool horizontal = orientation == ScreenOrientation::Horizontal;
    if (Engine::RectTransform* popups = LayoutData->PopupsOffsetContainer)
        popups->SetOffsetMin({popups->OffsetMin().x, horizontal ? GetKeyboardHeight(orientation) : 0.0f});

    const Engine::IDeviceInfo& device = Engine::Device::Current();
    // Read only after the container's lower offset was set above, so that in landscape the height
    // is what remains over the keyboard and the popup limit fits the new layout.
    const float room = LayoutData->PopupsOffsetContainer != nullptr ? LayoutData->PopupsOffsetContainer->Height() : 0.0f;
    const float scale = PopupScale(orientation, static_cast<float>(device.ScreenWidth()),
                                   static_cast<float>(device.ScreenHeight()), room, PopupsHeight);
    const Engine::Vector3 scale3{scale, scale, 1.0f};
    if (LayoutData->PopupsScaleContainer != nullptr) LayoutData->PopupsScaleContainer->SetLocalScale(scale3);
    if (LayoutData->GameplayCanvas != nullptr) {
        Engine::GameObject* canvas = LayoutData->GameplayCanvas->GetGameObject();
        for (ScaleLayoutElement* element : canvas->GetComponentsInChildren<ScaleLayoutElement>(true))
            element->GetTransform()->SetLocalScale(scale3);
        for (ScreenOrientationLayoutElement* element :
             canvas->GetComponentsInChildren<ScreenOrientationLayoutElement>(true))
            SetActive(element->GetGameObject(), IsShownIn(element->Layout, orientation, LayoutData->IsTabletScreenType));
    }
    // Published last, so that listeners find the offsets, scales and visible elements of the new
    // layout in place.
    MetagameEvents::ScreenOrientationChanged.Publish();
}

}  // namespace Crosswords
