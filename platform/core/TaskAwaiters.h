#pragma once
// What a Task can co_await: WaitForSeconds, NextFrame and WaitFor(AsyncResult).
// A suspended task resumes in the task phase of a later frame (never in the frame
// in which it suspended), so every wait lasts at least one frame.

#include <utility>

#include "platform/core/AsyncResult.h"
#include "platform/core/Clock.h"
#include "platform/core/Task.h"

namespace Engine {

// Resumes in the first frame whose clock time is at least `seconds` after the
// clock time of the frame in which the wait began.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : Seconds(seconds) {}
    float Seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const noexcept {
        auto& p = handle.promise();
        p.Wait = Task::WaitKind::Seconds;
        p.WakeTime = Clock::TimeAsDouble() + static_cast<double>(Seconds);
        p.SuspendFrame = Clock::FrameCount();
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const noexcept {
        auto& p = handle.promise();
        p.Wait = Task::WaitKind::Frame;
        p.SuspendFrame = Clock::FrameCount();
    }
    void await_resume() const noexcept {}
};

// Waits for an asynchronous result and gives its value (a copy). A result that
// is already there does not suspend.
template <class T>
struct AsyncResultAwaiter {
    AsyncResult<T> Result;

    bool await_ready() const noexcept { return Result.IsDone(); }
    void await_suspend(Task::Handle handle) const {
        auto& p = handle.promise();
        p.Wait = Task::WaitKind::Async;
        p.SuspendFrame = Clock::FrameCount();
        p.Async = Result.SharedState();
    }
    T await_resume() const { return Result.Result(); }
};

template <class T>
AsyncResultAwaiter<T> WaitFor(AsyncResult<T> result) {
    return AsyncResultAwaiter<T>{std::move(result)};
}

}  // namespace Engine
