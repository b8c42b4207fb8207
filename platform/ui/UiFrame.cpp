/*
 * Prepares the UI for a frame: scales the canvas, turns over the input, then queues the event
 * system, but only when there is something to route.
 */
#include "platform/ui/UiFrame.h"

#include "platform/core/Device.h"
#include "platform/core/MainThread.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FrameRequests.h"
#include "platform/ui/Input.h"

namespace Engine {

bool UiFrame::Begin(int screenWidth, int screenHeight) {
    CanvasScaler::Apply(screenWidth, screenHeight);
    // Must come before the checks below, so that they see this frame's events and scrolling.
    bool input = Input::State().BeginFrame();
    if (!Input::State().PointerEvents().empty() || Input::State().ScrollDelta() != Vector2{} ||
        EventSystem::Current().HasHeldEvents())
        MainThread::Post([] { EventSystem::Current().Process(); });
    return input;
}

bool UiFrame::Begin() { return Begin(Device::Current().ScreenWidth(), Device::Current().ScreenHeight()); }

void UiFrame::Reset() {
    Input::State().Reset();
    EventSystem::Current().Reset();
    // The result is dropped on purpose: taking a pending request clears it.
    FrameRequests::TakeRequest();
}

}  // namespace Engine
