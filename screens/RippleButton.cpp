/*
 * Defers the button's Press to a task that is started on the button itself.
 */
#include "screens/RippleButton.h"

#include "platform/core/TaskAwaiters.h"

namespace Assets::Scripts::Views {

namespace {

Engine::Task DelayedPress(RippleButton* button) {
    co_await Engine::WaitForSeconds(RippleButton::ClickDelay);
    button->Press();
}

}  // namespace

void RippleButton::OnPointerClick(Engine::PointerEventData&) {
    // Drops a press still waiting; without this, two quick taps would each run the actions.
    StopAllTasks();
    StartTask(DelayedPress(this));
}

}  // namespace Assets::Scripts::Views
