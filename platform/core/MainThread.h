#pragma once
// Hands work from any thread to the main thread: posted callbacks run at the
// start of the next frame (FrameDriver.h, phase 2), in posting order.

#include <functional>

namespace Engine {

class MainThread {
public:
    // Safe from any thread.
    static void Post(std::function<void()> callback);
    // Frame driver: runs what was posted so far.
    static void RunPending();
    static void Clear();
};

}  // namespace Engine
