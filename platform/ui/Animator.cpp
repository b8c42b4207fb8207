/*
 * Plays one state at a time and lets boolean parameters switch between states. Setters just store
 * values; Update is where time advances, transitions are tested and the sampler runs, in that
 * order, so a switch is visible in the same frame. A state is tracked by its index in _states.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/ui/FrameRequests.h"

namespace Engine {

void Animator::SetBool(std::string_view name, bool value) {
    auto it = _parameters.find(name);
    if (it == _parameters.end())
        _parameters.emplace(std::string(name), value);
    else
        it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = _parameters.find(name);
    return it != _parameters.end() && it->second;
}

void Animator::AddState(State state) { _states.push_back(std::move(state)); }
void Animator::AddTransition(Transition transition) { _transitions.push_back(std::move(transition)); }

// A name that no state has leaves the current state playing.
void Animator::Play(std::string_view state) {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].Name == state) Enter(i);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return _states.empty() ? none : _states[_current].Name;
}

float Animator::NormalizedTime() const {
    // A clip without length counts as finished, which also avoids dividing by zero. At 2.5 s of a
    // 2 s clip, a looping state gives 0.25 and another one 1.
    if (_states.empty()) return 0.0f;
    const State& state = _states[_current];
    if (state.Length <= 0.0f) return 1.0f;
    float t = _time / state.Length;
    return state.Loop ? t - std::floor(t) : std::min(t, 1.0f);
}

void Animator::Enter(std::size_t index) {
    _current = index;
    _time = 0.0f;
    _entered = true;
}

void Animator::CheckTransitions() {
    for (const auto& transition : _transitions) {
        const std::string& current = CurrentState();
        // An empty From skips the state that is already the target, or it would restart on each
        // update.
        if (!transition.From.empty() ? transition.From != current : transition.To == current) continue;
        if (GetBool(transition.Parameter) != transition.Value) continue;
        for (std::size_t i = 0; i < _states.size(); ++i) {
            if (_states[i].Name == transition.To) {
                Enter(i);
                // One transition per update; the first match in the order added wins.
                return;
            }
        }
    }
}

void Animator::Update() {
    if (_states.empty()) return;
    // The entry frame adds no time, so the first sample is at 0.
    if (!_entered) Enter(0);
    else _time += Clock::DeltaTime();
    CheckTransitions();
    State& state = _states[_current];
    if (state.Sample) state.Sample(*this, NormalizedTime());
    // Asks for another frame while the clip still moves; a finished one was just sampled at 1 and
    // can rest.
    if (state.Loop || _time < state.Length) FrameRequests::RequestFrame();
}

}  // namespace Engine
