#pragma once
// Engine-internal: the tasks and timers of all components, resumed and fired by
// the frame driver. Game code uses Component::StartTask / Invoke.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/Task.h"

namespace Engine {

class Component;
using TimerId = std::uint64_t;

class TaskScheduler {
public:
    static TaskId Start(Component& owner, Task task);
    static void Stop(TaskId id);
    static bool IsRunning(TaskId id);

    static TimerId AddTimer(Component& owner, std::string_view key, std::function<void()> call, double delay,
                            double repeatRate);
    static bool HasTimer(const Component& owner, std::string_view key, bool anyKey);
    static void CancelTimers(const Component& owner, std::string_view key, bool anyKey);
    static void CancelTimer(TimerId id);

    static void StopTasks(const Component& owner);
    // Drops every task and timer of the component.
    static void DropOwner(Component& owner);

    static void ResumeDueTasks();
    static void FireDueTimers();
    // The earliest clock time at which a timer fires or a waiting task resumes,
    // so an idle main loop knows how long it may sleep. A time at or before the
    // current clock time means the next frame (a task waiting a frame, a result
    // that has arrived, a timer overdue); a task waiting for a result that has
    // not arrived is not bound to a time. Nothing when nothing is pending.
    static std::optional<double> NextDueTime();
    // Drops everything.
    static void Reset();

    // The per-component counts that let an owner without tasks or timers skip
    // the lists.
    static std::uint32_t& TaskCount(Component& owner);
    static std::uint32_t& TimerCount(Component& owner);
    static std::uint32_t TaskCount(const Component& owner);
    static std::uint32_t TimerCount(const Component& owner);
};

}  // namespace Engine
