// What an idle main loop needs to sleep no longer than it may: the next due
// timer or task, and a wake-up when another thread posts to the main thread.

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "platform/core/AsyncResult.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThread.h"
#include "platform/core/Objects.h"
#include "platform/core/TaskAwaiters.h"
#include "platform/core/TaskScheduler.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

class Sleeper : public Cloneable<Sleeper> {
public:
    Task Waits(float seconds) { co_await WaitForSeconds(seconds); }
    Task WaitsFrames() {
        while (true) co_await NextFrame();
    }
    Task Awaits(AsyncResult<int> result) { co_await WaitFor(result); }
};

class NextDueTimeTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        S = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
        Step(0.0);
    }
    static std::optional<double> Due() { return TaskScheduler::NextDueTime(); }

    Sleeper* S = nullptr;
};

TEST_F(NextDueTimeTest, NothingPendingIsNoTime) {
    EXPECT_EQ(Due(), std::nullopt);
    S->Invoke("Once", [] {}, 0.5f);
    Step(0.5);  // fired and gone
    EXPECT_EQ(Due(), std::nullopt);
}

TEST_F(NextDueTimeTest, TimersGiveTheirNextCall) {
    S->Invoke("Advance", [] {}, 3.0f);
    S->InvokeRepeating("Blink", [] {}, 1.0f, 2.0f);
    EXPECT_EQ(Due(), 1.0);
    Step(1.0);  // the repeating timer's first call: next at 3, as the other one
    EXPECT_EQ(Due(), 3.0);
    Step(2.0);
    EXPECT_EQ(Due(), 5.0);
    S->CancelInvoke("Blink");
    EXPECT_EQ(Due(), std::nullopt);
}

TEST_F(NextDueTimeTest, TasksGiveTheirWakeTimeOrTheNextFrame) {
    S->Invoke("Later", [] {}, 2.0f);
    S->StartTask(S->Waits(0.75f));
    EXPECT_EQ(Due(), 0.75);

    Step(0.25);
    S->StartTask(S->WaitsFrames());
    EXPECT_EQ(Due(), Clock::TimeAsDouble());  // due in the very next frame
    Step(0.25);
    EXPECT_EQ(Due(), Clock::TimeAsDouble());  // and again after each frame
}

TEST_F(NextDueTimeTest, ATaskWaitingForAResultIsDueOnlyOnceTheResultIsThere) {
    AsyncResult<int> result;
    S->StartTask(S->Awaits(result));
    EXPECT_EQ(Due(), std::nullopt);
    result.SetResult(7);
    EXPECT_EQ(Due(), Clock::TimeAsDouble());
    Step(0.1);
    EXPECT_EQ(Due(), std::nullopt);
}

TEST_F(NextDueTimeTest, ADroppedOwnerLeavesNothingDue) {
    S->Invoke("Advance", [] {}, 3.0f);
    S->StartTask(S->WaitsFrames());
    S->GetGameObject()->SetActive(false);
    EXPECT_EQ(Due(), std::nullopt);

    S->GetGameObject()->SetActive(true);
    S->StartTask(S->Waits(1.0f));
    Destroy(S->GetGameObject());
    Step(0.1);
    EXPECT_EQ(Due(), std::nullopt);
}

TEST(MainThreadWake, APostFromAnotherThreadWakesOncePerFrame) {
    MainThread::Clear();
    std::atomic<int> wakes = 0;
    MainThread::SetWakeHandler([&wakes] { ++wakes; });
    int ran = 0;
    std::thread([&ran] {
        MainThread::Post([&ran] { ++ran; });
        MainThread::Post([&ran] { ++ran; });  // the loop is already woken
    }).join();
    EXPECT_EQ(wakes, 1);
    MainThread::RunPending();
    EXPECT_EQ(ran, 2);
    MainThread::Post([&ran] { ++ran; });
    EXPECT_EQ(wakes, 2);

    MainThread::SetWakeHandler({});
    MainThread::RunPending();
    MainThread::Post([&ran] { ++ran; });
    EXPECT_EQ(wakes, 2);
    MainThread::RunPending();
    EXPECT_EQ(ran, 4);
}

}  // namespace
}  // namespace Engine::Testing
