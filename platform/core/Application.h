#pragma once
// Application-level notifications that the back end raises: pause (sent to the
// background) and resume.

#include <cstdint>
#include <functional>

namespace Engine {

class Application {
public:
    using PauseHandler = std::function<void(bool paused)>;
    using HandlerId = std::uint64_t;

    // Back end: reports a pause (true) or resume (false). A repeat of the current
    // state is ignored. Calls OnApplicationPause on every enabled component of an
    // active object (hierarchy order), then the handlers in the order added.
    static void SetPaused(bool paused);
    static bool IsPaused();

    static HandlerId AddPauseHandler(PauseHandler handler);
    static void RemovePauseHandler(HandlerId id);
    static void Reset();
};

}  // namespace Engine
