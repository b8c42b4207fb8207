#pragma once
// A task: a C++20 coroutine run by the frame driver on behalf of a component.
//
//     Engine::Task OnlineCheck::Run() {
//         while (true) {
//             co_await Engine::WaitForSeconds(5.0f);
//             bool ok = co_await Engine::WaitFor(_request.Start());
//             ...
//         }
//     }
//     component->StartTask(Run());
//
// A Task object does nothing until Component::StartTask takes it; the task then
// runs at once up to its first co_await. Its frame is destroyed when the task
// ends, when it is stopped, and when its component's object is deactivated or
// destroyed; nothing of it runs afterwards (code after the call that deactivated
// the owner, up to the next co_await, still finishes first). Awaiters are in
// TaskAwaiters.h. Coroutine lambdas must not capture: pass values as parameters.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/core/AsyncResult.h"

namespace Engine {

class Task {
public:
    enum class WaitKind : std::uint8_t { None, Seconds, Frame, Async };

    struct promise_type {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Exception = std::current_exception(); }

        // What the task waits for; written by the awaiters, read by the scheduler.
        WaitKind Wait = WaitKind::None;
        double WakeTime = 0.0;
        std::int64_t SuspendFrame = 0;
        std::shared_ptr<const AsyncStateBase> Async;
        std::exception_ptr Exception;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine frame over (to the scheduler).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Task(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Identifies a started task (0 = none).
using TaskId = std::uint64_t;

}  // namespace Engine
