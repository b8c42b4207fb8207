/*
 * Keeps time in doubles and converts to float only on reading, so float rounding does not build up
 * from frame to frame.
 */
#include "platform/core/Clock.h"

namespace Engine {
namespace {

struct ClockState {
    double Time = 0.0;
    double Delta = 0.0;
    std::int64_t Frames = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

float Clock::Time() { return static_cast<float>(State().Time); }
double Clock::TimeAsDouble() { return State().Time; }
float Clock::DeltaTime() { return static_cast<float>(State().Delta); }
std::int64_t Clock::FrameCount() { return State().Frames; }

// A first call with 100 gives a delta of 0; then 100.5 gives 0.5, and a later 99 is raised to
// 100.5, giving 0 again.
void Clock::BeginFrame(double now) {
    auto& s = State();
    if (s.Frames == 0) {
        s.Delta = 0.0;
        s.Time = now;
    } else {
        if (now < s.Time) now = s.Time;
        s.Delta = now - s.Time;
        s.Time = now;
    }
    ++s.Frames;
}

void Clock::Reset() { State() = ClockState{}; }

}  // namespace Engine
