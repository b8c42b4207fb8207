/*
 * Keeps the quit flag and the background handler in one process-wide state that the static methods
 * share. Quit just sets the flag, which stays set until Reset; the caller of IsQuitRequested has
 * to act on it.
 */
#include "platform/ui/ApplicationControl.h"

#include "platform/core/Log.h"

namespace Engine {
namespace {

struct ControlState {
    bool QuitRequested = false;
    std::function<void()> MoveToBackground;
};

ControlState& State() {
    static ControlState state;
    return state;
}

}  // namespace

void ApplicationControl::Quit() { State().QuitRequested = true; }
bool ApplicationControl::IsQuitRequested() { return State().QuitRequested; }

void ApplicationControl::MoveToBackground() {
    if (State().MoveToBackground)
        State().MoveToBackground();
    else
        Log::Info("Application. Move to background requested (no back end to do it).");
}

void ApplicationControl::SetMoveToBackgroundHandler(std::function<void()> handler) {
    State().MoveToBackground = std::move(handler);
}

// Drops the installed handler as well as the quit request.
void ApplicationControl::Reset() { State() = ControlState(); }

}  // namespace Engine
