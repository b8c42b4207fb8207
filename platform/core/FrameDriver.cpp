/*
 * Runs one frame as a fixed sequence over a single list of components collected after scene loads.
 * The list holds raw pointers, so memory is freed only after the last loop has used it.
 */
#include "platform/core/FrameDriver.h"

#include <stdexcept>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentLifecycle.h"
#include "platform/core/MainThread.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TaskScheduler.h"

namespace Engine {
namespace {

bool g_inFrame = false;
// The components of this frame in hierarchy order; reused from frame to frame.
std::vector<Component*> g_frameComponents;

// The destructor also runs when a phase throws, so the next Tick is not refused and no stale
// pointers remain.
struct FrameScope {
    FrameScope() { g_inFrame = true; }
    ~FrameScope() {
        g_inFrame = false;
        g_frameComponents.clear();
    }
};

}  // namespace

bool FrameDriver::InFrame() { return g_inFrame; }

void FrameDriver::Tick(double now) {
    if (g_inFrame) throw std::logic_error("FrameDriver::Tick: already inside a frame");
    FrameScope scope;

    Clock::BeginFrame(now);
    MainThread::RunPending();
    SceneManager::ProcessPendingLoads();

    auto& components = g_frameComponents;
    components.clear();
    ComponentLifecycle::CollectActive(components);

    for (Component* c : components) {
        if (ComponentLifecycle::IsLive(*c) && !ComponentLifecycle::HasStarted(*c)) {
            // Marked before the call, so a Start that throws is not repeated.
            ComponentLifecycle::MarkStarted(*c);
            ComponentLifecycle::CallStart(*c);
        }
    }
    // A component enabled by a later one's Start has missed its turn above; the HasStarted test
    // holds back its Update until the next frame.
    for (Component* c : components)
        if (ComponentLifecycle::IsLive(*c) && ComponentLifecycle::HasStarted(*c)) ComponentLifecycle::CallUpdate(*c);

    TaskScheduler::ResumeDueTasks();
    TaskScheduler::FireDueTimers();

    for (Component* c : components)
        if (ComponentLifecycle::IsLive(*c) && ComponentLifecycle::HasStarted(*c))
            ComponentLifecycle::CallLateUpdate(*c);

    ComponentLifecycle::CompletePendingDestroys();
    ComponentLifecycle::FreeGraveyard();
    SceneManager::FreeRetiredScenes();
}

void FrameDriver::FlushDestroyed() {
    // Freeing in mid-frame would leave dangling pointers in the list Tick is still walking.
    if (g_inFrame) return;
    ComponentLifecycle::CompletePendingDestroys();
    ComponentLifecycle::FreeGraveyard();
    SceneManager::FreeRetiredScenes();
}

}  // namespace Engine
