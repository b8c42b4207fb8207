#pragma once
// Plays a replay script through the application's event queue, so replayed
// taps, drags, pinches and keys take the same road as a device's. Before each
// frame the application calls BeforeFrame; a step takes one or more frames
// (a tap: the press, a frame, the release, a frame).

#include <deque>
#include <functional>
#include <string>

#include "platform/sdl/IReplayHost.h"
#include "platform/sdl/ReplayScript.h"

namespace Engine {

class ReplayPlayer {
public:
    static constexpr SDL_TouchID TouchId = 0x5245504C;  // the replay's own touch device
    static constexpr float FramesPerSecond = 60.0f;

    explicit ReplayPlayer(ReplayScript script) : _script(std::move(script)) {}

    // Prepares the next frame; false once the script has ended (or failed, or quit).
    bool BeforeFrame(IReplayHost& host);
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

private:
    struct Action {
        std::function<bool(IReplayHost&)> Run;  // false: the step failed
        int FramesAfter = 1;
    };
    void Expand(const ReplayStep& step, IReplayHost& host);
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, const IReplayHost& host);

    ReplayScript _script;
    std::size_t _next = 0;
    std::deque<Action> _pending;
    int _wait = 0;
    bool _ended = false;
    std::string _error;
    const ReplayStep* _current = nullptr;
};

}  // namespace Engine
