/*
 * Start-up setup of the on-screen keyboards, with the shared LayoutData as both input and output.
 * Initialize writes the aspect ratio and screen type there, picks the landscape keyboard from
 * them, may size the phone key rows, and gathers the keyboards that it then subscribes.
 * OnCrosswordStarted works on that gathered list, so it has nothing to do until Initialize has
 * run.
 */
#include "field/KeyboardsSystem.h"

#include <algorithm>

#include "field/keyboard/Keyboard.h"
#include "frame/Static.h"
#include "look/LayoutData.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"

namespace Crosswords {

namespace {

void Hide(Engine::RectTransform* rect) {
    if (rect != nullptr) rect->GetGameObject()->SetActive(false);
}

}  // namespace

float KeyboardsSystem::AspectRatioOf(int screenWidth, int screenHeight) {
    const float longer = static_cast<float>(std::max(screenWidth, screenHeight));
    const float shorter = static_cast<float>(std::min(screenWidth, screenHeight));
    // A screen without a size yet counts as square rather than dividing by zero.
    if (shorter <= 0.0f) return 1.0f;
    return longer / shorter;
}

bool KeyboardsSystem::IsTabletAspectRatio(float aspectRatio) {
    // The comparison is made in double, so a 1400 by 1000 screen, whose float ratio is just under
    // 1.4, still counts as a tablet.
    return static_cast<double>(aspectRatio) < TabletAspectRatioLimit;
}

float KeyboardsSystem::HorizontalKeyboardRowsWidth(float aspectRatio) {
    // The clamp holds the width between its two limits: a ratio of 1.775 or less gives 2550, about
    // 2.17 or more gives 3430, and 1.9725, halfway, gives about 2990.
    const float t = std::clamp((aspectRatio - RowsMinAspectRatio) / RowsAspectRatioRange, 0.0f, 1.0f);
    return RowsMinWidth + (RowsMaxWidth - RowsMinWidth) * t;
}

void KeyboardsSystem::Initialize() {
    if (LayoutData == nullptr) {
        Engine::Log::Warning("KeyboardsSystem. No LayoutData: the keyboards are left as they are.");
        return;
    }
    // Has to come first: the next two steps read the tablet flag and the aspect ratio it stores.
    InitializeScreenType();
    InitializeHorizontalKeyboard();
    if (Assets::Scripts::Static::Profile().FitsLandscapeKeyRowsToAspect) InitializeHorizontalKeyboardRows();
    CollectKeyboards();
    for (Assets::Scripts::Keyboard* keyboard : LayoutData->Keyboards) keyboard->SubscribeToEvents();
}

void KeyboardsSystem::InitializeScreenType() {
    LayoutData->AspectRatio = AspectRatioOf(Assets::Scripts::Static::ScreenWidth(), Assets::Scripts::Static::ScreenHeight());
    LayoutData->IsTabletScreenType = IsTabletAspectRatio(LayoutData->AspectRatio);
}

void KeyboardsSystem::InitializeHorizontalKeyboard() {
    LayoutData->HorizontalKeyboard =
        LayoutData->IsTabletScreenType ? LayoutData->HorizontalKeyboardTablet : LayoutData->HorizontalKeyboardMobile;
    // The chosen keyboard is hidden too; this step only records which one is in force.
    Hide(LayoutData->HorizontalKeyboardTablet);
    Hide(LayoutData->HorizontalKeyboardMobile);
}

void KeyboardsSystem::InitializeHorizontalKeyboardRows() {
    Engine::RectTransform* rows = LayoutData->HorizontalKeyboardRowsMobile;
    if (rows == nullptr) {
        Engine::Log::Warning("KeyboardsSystem. No HorizontalKeyboardRowsMobile to size.");
        return;
    }
    // The rows are authored with both horizontal anchors together, so their width is the size delta's.
    const Engine::Vector2 size = rows->SizeDelta();
    rows->SetSizeDelta({HorizontalKeyboardRowsWidth(LayoutData->AspectRatio), size.y});
}

void KeyboardsSystem::CollectKeyboards() {
    LayoutData->Keyboards.clear();
    if (LayoutData->GameplayCanvas == nullptr) {
        Engine::Log::Warning("KeyboardsSystem. No GameplayCanvas: no keyboards found.");
        return;
    }
    LayoutData->GameplayCanvas->GetGameObject()->GetComponentsInChildren(true, LayoutData->Keyboards);
}

void KeyboardsSystem::OnCrosswordStarted() {
    if (LayoutData == nullptr) return;
    for (Assets::Scripts::Keyboard* keyboard : LayoutData->Keyboards) {
        Engine::GameObject* object = keyboard->GetGameObject();
        // Tests the object's own flag, so a keyboard switched on under a hidden parent is toggled
        // as well.
        if (!object->ActiveSelf()) continue;
        object->SetActive(false);
        object->SetActive(true);
    }
}

}  // namespace Crosswords
