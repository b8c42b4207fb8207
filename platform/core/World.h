#pragma once
// The whole engine state at once, for tests and for the application's start and
// shutdown: every scene object, the scene registrations, tasks, timers, clock,
// main-thread queue, pause state and root canvas size.

#include <cstddef>

namespace Engine {

class World {
public:
    // Destroys every object (OnDisable/OnDestroy run), drops every task and timer
    // and restarts the clock at frame 0. Scene registrations are cleared when
    // `clearSceneRegistrations` is set. Not from inside a frame.
    static void Reset(bool clearSceneRegistrations = true);
    // Scene objects not yet freed.
    static std::size_t ObjectCount();
};

}  // namespace Engine
