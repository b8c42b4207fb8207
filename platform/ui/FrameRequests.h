#pragma once
// The main loop draws frames only while something may change. Components that
// animate on their own (tweens, scroll inertia, animators) call RequestFrame()
// from Update while they run, so the loop does not go idle under them; one
// that only waits for a later moment (a tween's delay) calls RequestFrameAt()
// instead, and the loop sleeps until then.

#include <algorithm>
#include <optional>

namespace Engine {

class FrameRequests {
public:
    static void RequestFrame() { Requested() = true; }
    // A frame at clock time `time` (seconds), however idle the loop is until then.
    static void RequestFrameAt(double time) {
        std::optional<double>& at = WakeTime();
        at = at ? std::min(*at, time) : time;
    }
    // Main loop: the earliest time asked for since the last call; clears it.
    static std::optional<double> TakeWakeTime() {
        std::optional<double> at = WakeTime();
        WakeTime().reset();
        return at;
    }
    // Main loop: whether a frame was asked for since the last call; clears it.
    static bool TakeRequest() {
        bool requested = Requested();
        Requested() = false;
        return requested;
    }

private:
    static bool& Requested() {
        static bool requested = false;
        return requested;
    }
    static std::optional<double>& WakeTime() {
        static std::optional<double> time;
        return time;
    }
};

}  // namespace Engine
