// Tasks: waiting seconds, frames and asynchronous results; dropped with their owner.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/AsyncResult.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThread.h"
#include "platform/core/Objects.h"
#include "platform/core/TaskAwaiters.h"
#include "platform/core/World.h"
#include "tests/support/WorldFixture.h"

#include <thread>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Sets a flag when the coroutine frame that holds it is destroyed.
struct FrameGuard {
    // Points into the Worker, which therefore has to outlive the coroutine frame.
    bool* Destroyed;
    ~FrameGuard() { *Destroyed = true; }
};

class Worker : public Cloneable<Worker> {
public:
    std::vector<std::string> Steps;
    // Set through the FrameGuard in Waits and DeactivatesItsOwner. It is never reset, so it tells
    // about the first such frame that ended on this worker.
    bool FrameDestroyed = false;

    // Each step carries the frame number, so the tests can check in which frame the task resumed.
    // The guard is a local of the coroutine: it is destroyed when the body ends and also when the
    // frame is dropped during a wait.
    Task Waits(float seconds) {
        FrameGuard guard{&FrameDestroyed};
        Steps.push_back("begin@" + std::to_string(Clock::FrameCount()));
        co_await WaitForSeconds(seconds);
        Steps.push_back("waited@" + std::to_string(Clock::FrameCount()));
        co_await NextFrame();
        Steps.push_back("next@" + std::to_string(Clock::FrameCount()));
    }

    // The result is taken by value, so the frame holds its own copy. Copies share one state, and
    // setting the result through another copy resumes this task.
    Task Awaits(AsyncResult<std::string> result) {
        std::string value = co_await WaitFor(result);
        Steps.push_back("got " + value + "@" + std::to_string(Clock::FrameCount()));
    }

    // Drops itself while it is running. The body goes on to its next co_await and no further, so
    // the step after the deactivation is recorded and the last one is not.
    Task DeactivatesItsOwner() {
        FrameGuard guard{&FrameDestroyed};
        co_await NextFrame();
        GetGameObject()->SetActive(false);
        Steps.push_back("after deactivation");
        co_await NextFrame();
        Steps.push_back("never");
    }

    // Destroys the object that owns the running task, so the second wait must never return.
    Task DestroysItsOwner() {
        co_await NextFrame();
        Destroy(GetGameObject());
        co_await NextFrame();
        Steps.push_back("never");
    }

    // Throws after a wait, so the exception arises when a frame step resumes the task and not
    // inside StartTask.
    Task Throws() {
        co_await NextFrame();
        throw std::runtime_error("task failed");
    }
};

class TaskTest : public WorldFixture {
protected:
    Worker* MakeWorker() { return GameObject::Create("Worker")->AddComponent<Worker>(); }
};

TEST_F(TaskTest, WaitsSecondsThenAFrame) {
    auto* w = MakeWorker();
    Step(0.0);   // frame 1 at t = 0
    TaskId id = w->StartTask(w->Waits(1.0f));
    EXPECT_THAT(w->Steps, ElementsAre("begin@1")) << "a task runs at once up to its first wait";
    Step(0.5);   // frame 2, t = 0.5
    Step(0.4);   // frame 3, t = 0.9
    // At t = 0.9 the second is not yet over, so nothing was added in frames 2 and 3.
    EXPECT_EQ(w->Steps.size(), 1u);
    // 0.5 + 0.4 + 0.1 reaches the wake time of 1.0 exactly, which is enough to resume in this
    // frame.
    Step(0.1);   // frame 4, t = 1.0
    EXPECT_THAT(w->Steps, ElementsAre("begin@1", "waited@4"));
    EXPECT_TRUE(w->IsTaskRunning(id));
    // A step of no time is still a new frame, which is all NextFrame waits for. The body ends here
    // and its frame is destroyed with it.
    Step(0.0);
    EXPECT_THAT(w->Steps, ElementsAre("begin@1", "waited@4", "next@5"));
    EXPECT_FALSE(w->IsTaskRunning(id));
    EXPECT_TRUE(w->FrameDestroyed);
}

TEST_F(TaskTest, ZeroSecondsStillWaitsForTheNextFrame) {
    auto* w = MakeWorker();
    // No frame has been stepped yet, so the task begins in frame 0. Even a wait of zero suspends,
    // and the task resumes in frame 1.
    w->StartTask(w->Waits(0.0f));
    EXPECT_EQ(w->Steps.size(), 1u);
    Step(0.0);
    EXPECT_THAT(w->Steps, ElementsAre("begin@0", "waited@1"));
}

TEST_F(TaskTest, WaitsForAnAsynchronousResultDeliveredLater) {
    auto* w = MakeWorker();
    AsyncResult<std::string> result;
    w->StartTask(w->Awaits(result));
    // Frames 1 to 3 pass without a result, and the task stays suspended.
    StepFrames(3);
    EXPECT_TRUE(w->Steps.empty());
    // Delivered from another thread through the main-thread queue.
    std::thread([result] { MainThread::Post([result] { result.SetResult("page"); }); }).join();
    // The thread was joined, so its callback is already queued. This step, frame 4, both sets the
    // result and resumes the task.
    Step(0.1);
    EXPECT_THAT(w->Steps, ElementsAre("got page@4"));

    AsyncResult<std::string> ready;
    ready.SetResult("now");
    w->StartTask(w->Awaits(ready));
    EXPECT_THAT(w->Steps, ElementsAre("got page@4", "got now@4")) << "a result already there does not suspend";
}

TEST_F(TaskTest, TaskIsDroppedWhenItsObjectIsDeactivated) {
    auto* parent = GameObject::Create("Parent");
    auto* w = GameObject::Create("Worker", parent)->AddComponent<Worker>();
    w->StartTask(w->Waits(1.0f));
    Step(0.1);
    parent->SetActive(false);
    EXPECT_TRUE(w->FrameDestroyed) << "deactivating an ancestor drops the task at once";
    // Activating the parent again does not bring the task back: long after its second is over,
    // only the begin step is there.
    parent->SetActive(true);
    Step(5.0);
    Step(0.1);
    EXPECT_EQ(w->Steps.size(), 1u);
}

TEST_F(TaskTest, TaskIsDroppedWhenItsObjectIsDestroyed) {
    auto* w = MakeWorker();
    w->StartTask(w->Waits(1.0f));
    Destroy(w->GetGameObject());
    // The component lives until the end of the frame, but its task is gone.
    EXPECT_TRUE(w->FrameDestroyed);
    // Finishing the frame removes the object itself, which leaves the world empty.
    Step(2.0);
    EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(TaskTest, TaskThatDeactivatesOrDestroysItsOwnerEndsSafely) {
    auto* w = MakeWorker();
    w->StartTask(w->DeactivatesItsOwner());
    Step(0.1);
    EXPECT_THAT(w->Steps, ElementsAre("after deactivation"));
    EXPECT_TRUE(w->FrameDestroyed);
    w->GetGameObject()->SetActive(true);
    StepFrames(2);
    EXPECT_THAT(w->Steps, ElementsAre("after deactivation"));

    auto* doomed = MakeWorker();
    doomed->StartTask(doomed->DestroysItsOwner());
    StepFrames(3);
    // Only the first worker's object is left. The check goes through the count because doomed
    // points to a component that no longer exists.
    EXPECT_EQ(World::ObjectCount(), 1u);
}

TEST_F(TaskTest, InactiveObjectStartsNoTask) {
    auto* w = MakeWorker();
    w->GetGameObject()->SetActive(false);
    // Calling Waits only creates the task; its body first runs in StartTask. An inactive owner is
    // refused with the id 0, so not even the begin step is recorded.
    EXPECT_EQ(w->StartTask(w->Waits(1.0f)), 0u);
    EXPECT_TRUE(w->Steps.empty());
    Step(2.0);
    EXPECT_TRUE(w->Steps.empty());
}

TEST_F(TaskTest, StoppedTaskRunsNoMore) {
    auto* w = MakeWorker();
    TaskId id = w->StartTask(w->Waits(1.0f));
    w->StopTask(id);
    // The frame is destroyed within StopTask, not at the next step.
    EXPECT_TRUE(w->FrameDestroyed);
    Step(2.0);
    EXPECT_EQ(w->Steps.size(), 1u);
}

TEST_F(TaskTest, ExceptionInATaskIsLogged) {
    // Without this expectation the captured error would fail the test. The exception does not
    // leave Step; it is logged and ends the task.
    Log().ExpectError("task failed");
    auto* w = MakeWorker();
    TaskId id = w->StartTask(w->Throws());
    Step(0.1);
    EXPECT_FALSE(w->IsTaskRunning(id));
    EXPECT_TRUE(Log().Contains(LogType::Error, "task failed"));
}

}  // namespace
}  // namespace Engine::Testing
