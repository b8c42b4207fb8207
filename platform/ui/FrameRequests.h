#pragma once
// The main loop draws frames only while something may change. Components that
// animate on their own (tweens, scroll inertia, animators) call RequestFrame()
// from Update while they run, so the loop does not go idle under them.

namespace Engine {

class FrameRequests {
public:
    static void RequestFrame() { Requested() = true; }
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
};

}  // namespace Engine
