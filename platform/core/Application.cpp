/*
 * Keeps the pause flag and the handler list in one process-wide state object. SetPaused stores the
 * new flag, calls the live components and then runs a snapshot of the handlers.
 */
#include "platform/core/Application.h"

#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentLifecycle.h"

namespace Engine {
namespace {

struct ApplicationState {
    bool Paused = false;
    std::vector<std::pair<Application::HandlerId, Application::PauseHandler>> Handlers;
    Application::HandlerId NextId = 0;
};

// Never destroyed: objects alive at exit must not outlive the state they use.
ApplicationState& State() {
    static auto* state = new ApplicationState();
    return *state;
}

}  // namespace

void Application::SetPaused(bool paused) {
    auto& s = State();
    if (s.Paused == paused) return;
    // Set before the callbacks, so IsPaused already gives the new state inside them, and a
    // callback that repeats the same SetPaused call returns at once.
    s.Paused = paused;
    std::vector<Component*> components;
    ComponentLifecycle::CollectActive(components);
    for (Component* c : components)
        if (ComponentLifecycle::IsLive(*c)) ComponentLifecycle::CallApplicationPause(*c, paused);
    auto handlers = s.Handlers;   // a handler may add or remove handlers
    for (auto& [id, handler] : handlers) handler(paused);
}

bool Application::IsPaused() { return State().Paused; }

Application::HandlerId Application::AddPauseHandler(PauseHandler handler) {
    auto& s = State();
    HandlerId id = ++s.NextId;
    s.Handlers.emplace_back(id, std::move(handler));
    return id;
}

void Application::RemovePauseHandler(HandlerId id) {
    std::erase_if(State().Handlers, [id](const auto& entry) { return entry.first == id; });
}

// NextId keeps counting, so an id from before the reset cannot remove a handler added after it.
void Application::Reset() {
    auto& s = State();
    s.Paused = false;
    s.Handlers.clear();
}

}  // namespace Engine
