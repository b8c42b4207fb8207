/*
 * Keeps coroutine tasks and timers in two shared lists and advances the ones that are due. Start
 * runs a task's first step at once and ResumeDueTasks continues it in later frames, both through
 * ResumeAt; FireDueTimers calls timers in order of due time. Stopping or cancelling marks an entry
 * dead and lowers its owner's counter. Compact erases dead entries later, once no task step (for
 * tasks) or firing pass (for timers) is on the stack. That split lets task code and callbacks
 * stop, cancel or add entries, their own included, in the middle of a pass.
 */
#include "platform/core/GameObject.h"
#include "platform/core/TaskScheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

struct TaskEntry {
    Task::Handle Handle;
    Component* Owner = nullptr;
    TaskId Id = 0;
    bool Dead = false;
    bool Running = false;
};

struct TimerEntry {
    TimerId Id = 0;
    Component* Owner = nullptr;
    std::string Key;
    std::function<void()> Call;
    double Due = 0.0;
    double Rate = 0.0;   // 0: once
    std::int64_t CreatedFrame = 0;
    std::int64_t FiredFrame = 0;
    int FiredInFrame = 0;
    bool Dead = false;
};

// A repeating timer makes up at most this many missed periods in one frame.
constexpr int MaxCatchUpCalls = 100;

struct SchedulerState {
    std::vector<TaskEntry> Tasks;
    // Held by pointer so that a TimerEntry stays put when its callback adds timers and the vector
    // grows.
    std::vector<std::unique_ptr<TimerEntry>> Timers;
    // Shared by tasks and timers and incremented before use, which leaves 0 free to mean "none".
    std::uint64_t NextId = 0;
    int ResumeDepth = 0;
    int FireDepth = 0;
};

// Never destroyed: objects alive at exit must not outlive the state they use.
SchedulerState& State() {
    static auto* state = new SchedulerState();
    return *state;
}

std::string OwnerLabel(const Component* owner) {
    auto* object = owner ? owner->GetGameObject() : nullptr;
    return object ? "'" + object->Name() + "'" : std::string("(no object)");
}

TaskEntry* FindTask(TaskId id) {
    for (auto& e : State().Tasks)
        if (e.Id == id) return &e;
    return nullptr;
}

bool CanOwn(const Component& owner) {
    auto* object = owner.GetGameObject();
    return object && object->ActiveInHierarchy() && !object->IsDestroyed() && !owner.IsDestroyed();
}

void Compact() {
    auto& s = State();
    if (s.ResumeDepth == 0)
        std::erase_if(s.Tasks, [](const TaskEntry& e) { return e.Dead; });
    if (s.FireDepth == 0)
        std::erase_if(s.Timers, [](const std::unique_ptr<TimerEntry>& e) { return e->Dead; });
}

}  // namespace

// Runs one step of the task at `index`; afterwards ends it when it finished,
// failed or was dropped while running.
static void ResumeAt(std::size_t index) {
    auto& s = State();
    // The handle is copied because a step may start tasks, and a growing vector would invalidate a
    // reference to the entry. The promise lives in the coroutine frame and stays valid until
    // destroy.
    Task::Handle handle = s.Tasks[index].Handle;
    s.Tasks[index].Running = true;
    auto& promise = handle.promise();
    // Clears the last wait, so a step that sets no new one counts as WaitKind::None and is due in
    // a later frame.
    promise.Wait = Task::WaitKind::None;
    promise.Async.reset();
    ++s.ResumeDepth;
    handle.resume();
    --s.ResumeDepth;
    // Entries are never erased while a task runs, so `index` still names it.
    TaskEntry& e = s.Tasks[index];
    e.Running = false;
    if (handle.done() || e.Dead) {
        if (promise.Exception) {
            try {
                std::rethrow_exception(promise.Exception);
            } catch (const std::exception& ex) {
                Log::Error("Exception in a task of " + OwnerLabel(e.Owner) + ": " + ex.what());
            } catch (...) {
                Log::Error("Exception in a task of " + OwnerLabel(e.Owner));
            }
        }
        // A task stopped from within its own step was already counted out by EndTask.
        if (!e.Dead && e.Owner) --TaskScheduler::TaskCount(*e.Owner);
        e.Dead = true;
        // Cleared first because destroying the frame runs the destructors of its locals, which may
        // call back into the scheduler.
        e.Handle = {};
        handle.destroy();
    }
}

std::uint32_t& TaskScheduler::TaskCount(Component& owner) { return owner._taskCount; }
std::uint32_t& TaskScheduler::TimerCount(Component& owner) { return owner._timerCount; }
std::uint32_t TaskScheduler::TaskCount(const Component& owner) { return owner._taskCount; }
std::uint32_t TaskScheduler::TimerCount(const Component& owner) { return owner._timerCount; }

// Returns 0 when the task is invalid or the owner cannot own it. A nonzero id can name a task that
// has already finished, because the first step runs before the return; IsRunning then reports
// false.
TaskId TaskScheduler::Start(Component& owner, Task task) {
    if (!task.IsValid() || !CanOwn(owner)) return 0;
    auto& s = State();
    TaskId id = ++s.NextId;
    s.Tasks.push_back(TaskEntry{task.Release(), &owner, id, false, false});
    ++TaskCount(owner);
    ResumeAt(s.Tasks.size() - 1);
    return id;
}

static void EndTask(TaskEntry& e) {
    if (e.Dead) return;
    if (e.Owner) --TaskScheduler::TaskCount(*e.Owner);
    e.Dead = true;
    if (!e.Running) {
        auto handle = e.Handle;
        e.Handle = {};
        if (handle) handle.destroy();
    }
    // A running task's frame is destroyed by ResumeAt once it suspends.
}

void TaskScheduler::Stop(TaskId id) {
    if (id == 0) return;
    if (auto* e = FindTask(id)) EndTask(*e);
}

bool TaskScheduler::IsRunning(TaskId id) {
    if (id == 0) return false;
    auto* e = FindTask(id);
    return e && !e->Dead;
}

void TaskScheduler::StopTasks(const Component& owner) {
    if (TaskCount(owner) == 0) return;
    auto& tasks = State().Tasks;
    // Walks by index and rereads the size, because destroying a frame can run code that starts
    // tasks and reallocates the vector.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i].Owner == &owner) EndTask(tasks[i]);
}

TimerId TaskScheduler::AddTimer(Component& owner, std::string_view key, std::function<void()> call, double delay,
                                double repeatRate) {
    if (!call || !CanOwn(owner)) return 0;
    auto& s = State();
    auto entry = std::make_unique<TimerEntry>();
    entry->Id = ++s.NextId;
    entry->Owner = &owner;
    entry->Key = std::string(key);
    entry->Call = std::move(call);
    // A negative delay counts as 0, yet even then the timer waits for a later frame, because
    // FireDueTimers skips entries created in the current one.
    entry->Due = Clock::TimeAsDouble() + std::max(0.0, delay);
    entry->Rate = repeatRate;
    entry->CreatedFrame = Clock::FrameCount();
    TimerId id = entry->Id;
    s.Timers.push_back(std::move(entry));
    ++TimerCount(owner);
    return id;
}

// Leaves the entry and its callback in place, since that callback may be the one executing;
// Compact frees both.
static void EndTimer(TimerEntry& e) {
    if (e.Dead) return;
    e.Dead = true;
    if (e.Owner) --TaskScheduler::TimerCount(*e.Owner);
}

bool TaskScheduler::HasTimer(const Component& owner, std::string_view key, bool anyKey) {
    if (TimerCount(owner) == 0) return false;
    for (auto& e : State().Timers)
        if (!e->Dead && e->Owner == &owner && (anyKey || e->Key == key)) return true;
    return false;
}

void TaskScheduler::CancelTimers(const Component& owner, std::string_view key, bool anyKey) {
    if (TimerCount(owner) == 0) return;
    for (auto& e : State().Timers)
        if (!e->Dead && e->Owner == &owner && (anyKey || e->Key == key)) EndTimer(*e);
}

void TaskScheduler::CancelTimer(TimerId id) {
    if (id == 0) return;
    for (auto& e : State().Timers)
        if (e->Id == id) EndTimer(*e);
}

void TaskScheduler::DropOwner(Component& owner) {
    StopTasks(owner);
    CancelTimers(owner, {}, true);
}

void TaskScheduler::ResumeDueTasks() {
    auto& s = State();
    const double now = Clock::TimeAsDouble();
    const std::int64_t frame = Clock::FrameCount();
    // Tasks started during this phase have just run and suspended in this frame.
    const std::size_t count = s.Tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskEntry& e = s.Tasks[i];
        if (e.Dead || e.Running) continue;
        auto& p = e.Handle.promise();
        // A task that suspended in this frame waits for a later one, even when its wait is already
        // over.
        if (p.SuspendFrame >= frame) continue;
        bool due = false;
        switch (p.Wait) {
            case Task::WaitKind::Seconds: due = now >= p.WakeTime; break;
            case Task::WaitKind::Async: due = !p.Async || p.Async->IsDone(); break;
            case Task::WaitKind::Frame:
            case Task::WaitKind::None: due = true; break;
        }
        if (due) ResumeAt(i);
    }
    Compact();
}

void TaskScheduler::FireDueTimers() {
    auto& s = State();
    const double now = Clock::TimeAsDouble();
    const std::int64_t frame = Clock::FrameCount();
    ++s.FireDepth;
    while (true) {
        // The list is searched again for each call, as a callback may add or cancel timers. Taking
        // the earliest Due, then the lowest Id, interleaves timers by time: at now = 2.0, A (due
        // 1.0, rate 1.0) and B (due 1.5, once) fire as A, B, A.
        TimerEntry* best = nullptr;
        for (auto& e : s.Timers) {
            if (e->Dead || e->CreatedFrame >= frame || e->Due > now) continue;
            if (!best || e->Due < best->Due || (e->Due == best->Due && e->Id < best->Id)) best = e.get();
        }
        if (!best) break;
        if (best->FiredFrame != frame) {
            best->FiredFrame = frame;
            best->FiredInFrame = 0;
        }
        ++best->FiredInFrame;
        // The next due time is set, or a one-shot timer ended, before the call. A throwing
        // callback is therefore not repeated for the same period, and HasTimer no longer finds a
        // one-shot timer from inside its own callback.
        if (best->Rate > 0.0) {
            best->Due += best->Rate;
            if (best->FiredInFrame >= MaxCatchUpCalls && best->Due <= now) {
                // Too far behind: continue with the first period after now.
                best->Due += best->Rate * std::ceil((now - best->Due) / best->Rate);
                // The rounding can land exactly on now. With Rate 0.25 and a first Due of 0.25 at
                // now = 100, the hundredth call leaves Due at 25.25; 299 more periods give 100.0,
                // which is still due, so one more makes it 100.25.
                if (best->Due <= now) best->Due += best->Rate;
            }
        } else {
            EndTimer(*best);
        }
        try {
            best->Call();
        } catch (const std::exception& ex) {
            Log::Error("Exception in timer '" + best->Key + "' of " + OwnerLabel(best->Owner) + ": " + ex.what());
        } catch (...) {
            Log::Error("Exception in timer '" + best->Key + "' of " + OwnerLabel(best->Owner));
        }
    }
    --s.FireDepth;
    Compact();
}

std::optional<double> TaskScheduler::NextDueTime() {
    auto& s = State();
    const double now = Clock::TimeAsDouble();
    std::optional<double> next;
    auto consider = [&next](double due) {
        if (!next || due < *next) next = due;
    };
    for (const auto& e : s.Tasks) {
        if (e.Dead || e.Running) continue;
        const auto& p = e.Handle.promise();
        switch (p.Wait) {
            case Task::WaitKind::Seconds: consider(p.WakeTime); break;
            case Task::WaitKind::Async:
                if (!p.Async || p.Async->IsDone()) consider(now);
                break;
            case Task::WaitKind::Frame:
            case Task::WaitKind::None: consider(now); break;
        }
    }
    for (const auto& e : s.Timers)
        if (!e->Dead) consider(e->Due);
    return next;
}

void TaskScheduler::Reset() {
    auto& s = State();
    // Owners may be gone by now: their counts are not touched.
    for (auto& e : s.Tasks) {
        // A running task keeps its frame here; ResumeAt holds its own copy of the handle and
        // destroys the frame when the step returns.
        if (e.Handle && !e.Running) e.Handle.destroy();
        e.Handle = {};
        e.Dead = true;
    }
    for (auto& e : s.Timers) e->Dead = true;
    Compact();
}

}  // namespace Engine
