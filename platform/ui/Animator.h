#pragma once
// A small state machine of timed animations driven by boolean parameters.
// Each state plays a clip: a length in seconds and a sampler that applies the
// clip at a normalised time (0 to 1) to the scene; a looping clip starts over,
// another one holds its last frame. A transition leaves a state (or any state,
// From empty) for another one as soon as its parameter has the given value.
// The first state added is the entry state. The sampler gets the animator, so
// it reaches objects relative to it and works in copies of templates.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"

namespace Engine {

class Animator : public Cloneable<Animator> {
public:
    struct State {
        std::string Name;
        float Length = 1.0f;
        bool Loop = false;
        std::function<void(Animator& animator, float normalizedTime)> Sample;
    };
    struct Transition {
        std::string From;  // empty: from any state other than To
        std::string To;
        std::string Parameter;
        bool Value = true;
    };

    void SetBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool GetBool(std::string_view name) const;

    void AddState(State state);
    void AddTransition(Transition transition);
    // Jumps to a state from its beginning.
    void Play(std::string_view state);

    const std::string& CurrentState() const;
    float NormalizedTime() const;

protected:
    void Update() override;

private:
    void Enter(std::size_t index);
    void CheckTransitions();

    std::map<std::string, bool, std::less<>> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::size_t _current = 0;
    float _time = 0.0f;
    bool _entered = false;
};

}  // namespace Engine
