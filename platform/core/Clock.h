#pragma once
// The frame clock: one time value (seconds) for the whole of a frame. The main
// loop or a test pushes the time in through FrameDriver::Tick(now); nothing here
// reads the system clock.

#include <cstdint>

namespace Engine {

class Clock {
public:
    // Clock time of the current frame, in seconds.
    static float Time();
    static double TimeAsDouble();
    // Seconds between the previous frame and this one (0 in the first frame).
    static float DeltaTime();
    // Number of frames begun so far: 0 before the first Tick, 1 during it.
    static std::int64_t FrameCount();

    // Used by the frame driver and resets; game code does not call these.
    static void BeginFrame(double now);
    static void Reset();
};

}  // namespace Engine
