#pragma once
// A result that arrives later on the main thread (a web request, a scene load).
// Copies share one state: the producer keeps one copy and calls SetResult; a task
// waits on another with `co_await WaitFor(result)`. Main thread only; a worker
// thread hands its value over with MainThread::Post.

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine {

// The type-erased part a waiting task polls.
class AsyncStateBase {
public:
    virtual ~AsyncStateBase() = default;
    bool IsDone() const { return _done; }

protected:
    bool _done = false;
};

template <class T>
class AsyncResult {
public:
    AsyncResult() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->IsDone(); }

    // Delivers the value; a second delivery is ignored (the first one stays).
    void SetResult(T value) const {
        if (_state->IsDone()) return;
        _state->Value.emplace(std::move(value));
        _state->MarkDone();
    }

    // The delivered value; std::logic_error while none has arrived.
    const T& Result() const {
        if (!_state->IsDone()) throw std::logic_error("AsyncResult: no result yet");
        return *_state->Value;
    }

    std::shared_ptr<const AsyncStateBase> SharedState() const { return _state; }

private:
    struct State : AsyncStateBase {
        std::optional<T> Value;
        void MarkDone() { _done = true; }
    };
    std::shared_ptr<State> _state;
};

}  // namespace Engine
