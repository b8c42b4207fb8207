/*
 * Queues callbacks from any thread and runs them in batches on the main thread. Post fills Queue
 * under the mutex; RunPending swaps it into Running and calls the callbacks unlocked.
 */
#include "platform/core/MainThread.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Engine {
namespace {

struct QueueState {
    std::mutex Mutex;
    std::vector<std::function<void()>> Queue;
    std::vector<std::function<void()>> Running;
    std::function<void()> Wake;
};

// Never destroyed: objects alive at exit must not outlive the state they use.
QueueState& State() {
    static auto* state = new QueueState();
    return *state;
}

}  // namespace

void MainThread::Post(std::function<void()> callback) {
    if (!callback) return;
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    // Read before the push, since only the step from empty to non-empty wakes the loop.
    const bool wasEmpty = s.Queue.empty();
    s.Queue.push_back(std::move(callback));
    // Under the lock, so that a handler being removed is never called afterwards.
    if (wasEmpty && s.Wake) s.Wake();
}

// Work already queued does not trigger the new handler; HasPending tells whether there is some.
void MainThread::SetWakeHandler(std::function<void()> handler) {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    s.Wake = std::move(handler);
}

bool MainThread::HasPending() {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    return !s.Queue.empty();
}

void MainThread::RunPending() {
    auto& s = State();
    {
        std::lock_guard lock(s.Mutex);
        if (s.Queue.empty()) return;
        // Callbacks posted while the batch runs land in Queue and wait for the next call. Running
        // must be empty here, so a callback must not call RunPending.
        s.Running.swap(s.Queue);
    }
    for (auto& callback : s.Running) {
        // Caught one by one, so a failing callback does not stop those after it.
        try {
            callback();
        } catch (const std::exception& ex) {
            Log::Error(std::string("Exception in a callback posted to the main thread: ") + ex.what());
        } catch (...) {
            Log::Error("Exception in a callback posted to the main thread");
        }
    }
    s.Running.clear();
}

void MainThread::Clear() {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    s.Queue.clear();
}

}  // namespace Engine
