#pragma once
// Hands work from any thread to the main thread: posted callbacks run at the
// start of the next frame (FrameDriver.h, phase 2), in posting order.

#include <functional>

namespace Engine {

class MainThread {
public:
    // Safe from any thread.
    static void Post(std::function<void()> callback);
    // The back end's way to wake a main loop that sleeps while idle: called on
    // the posting thread when a post finds the queue empty (later posts before
    // the next frame add to the same wake-up). It runs under the queue's lock,
    // so it must be quick and must not post. An empty function removes it.
    static void SetWakeHandler(std::function<void()> handler);
    // Frame driver: runs what was posted so far.
    static void RunPending();
    // Whether something was posted that the next frame runs (any thread).
    static bool HasPending();
    static void Clear();
};

}  // namespace Engine
