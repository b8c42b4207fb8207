// Timers on components: once, repeating, by key, and dropped with their owner.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/World.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class Host : public Cloneable<Host> {};

class TimerTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        H = GameObject::Create("Host")->AddComponent<Host>();
        // Runs one frame without passing time, so the timers in the tests start at t = 0 and their
        // delays equal the times that Note records.
        Step(0.0);
    }
    // Records the time of the current frame, not the time at which the call was due.
    void Note() { Calls.push_back(Clock::Time()); }

    Host* H = nullptr;
    std::vector<float> Calls;
};

TEST_F(TimerTest, InvokeCallsOnceAfterTheDelay) {
    H->Invoke("Tick", [this] { Note(); }, 1.0f);
    EXPECT_TRUE(H->IsInvoking("Tick"));
    Step(0.5);
    Step(0.5);
    // Goes on to t = 1.5 to show that the call at 1.0 is not repeated.
    Step(0.5);
    EXPECT_THAT(Calls, ElementsAre(1.0f));
    EXPECT_FALSE(H->IsInvoking("Tick"));
}

TEST_F(TimerTest, InvokeRepeatingKeepsItsRateAndMakesUpMissedPeriods) {
    H->InvokeRepeating("Tick", [this] { Note(); }, 1.0f, 2.0f);
    Step(1.0);   // t = 1: first call
    Step(1.0);   // t = 2
    Step(1.0);   // t = 3: second call
    Step(4.0);   // t = 7: calls due at 5 and 7
    EXPECT_EQ(Calls.size(), 4u);
    // The call due at 5 records 7 as well, because both outstanding calls run in the single frame
    // at t = 7.
    EXPECT_THAT(Calls, ElementsAre(1.0f, 3.0f, 7.0f, 7.0f));
    // Without a key, this asks whether the component has a timer under any key.
    EXPECT_TRUE(H->IsInvoking());
    H->CancelInvoke("Tick");
    Step(10.0);
    EXPECT_EQ(Calls.size(), 4u);
    // Missed periods are made up one by one, so a period of zero could never catch up with the
    // clock. It is refused with an exception.
    EXPECT_THROW(H->InvokeRepeating("Bad", [] {}, 1.0f, 0.0f), std::invalid_argument);
}

TEST_F(TimerTest, CancelByKeyLeavesOtherKeys) {
    int a = 0, b = 0;
    H->Invoke("A", [&] { ++a; }, 1.0f);
    H->Invoke("A", [&] { ++a; }, 2.0f);
    H->Invoke("B", [&] { ++b; }, 1.0f);
    // One cancel removes the pending timers of that key; the step to t = 3 passes both of their
    // due times, and only B counts.
    H->CancelInvoke("A");
    EXPECT_FALSE(H->IsInvoking("A"));
    EXPECT_TRUE(H->IsInvoking("B"));
    Step(3.0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(TimerTest, DueTimersFireEarliestFirstEachWithItsOwnValue) {
    std::vector<int> order;
    // Started with delays of 0.3, 0.1 and 0.2 and all due within one step, the calls run by due
    // time and not in the order they were started. Each lambda copies its own i.
    for (int i : {3, 1, 2}) H->Invoke({}, [&order, i] { order.push_back(i); }, static_cast<float>(i) * 0.1f);
    Step(1.0);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST_F(TimerTest, TimersAreDroppedWithTheirObjectAndNotStartedWhileInactive) {
    H->InvokeRepeating("Tick", [this] { Note(); }, 0.5f, 0.5f);
    H->GetGameObject()->SetActive(false);
    EXPECT_FALSE(H->IsInvoking());
    // An inactive owner gets the id 0 and no timer. Activating it afterwards revives neither this
    // one nor the repeating one dropped before.
    EXPECT_EQ(H->Invoke("Tick", [this] { Note(); }, 0.5f), 0u);
    H->GetGameObject()->SetActive(true);
    Step(2.0);
    EXPECT_TRUE(Calls.empty());

    H->Invoke("Tick", [this] { Note(); }, 0.5f);
    // The timer is still pending here; stepping past its due time must not call it.
    Destroy(H->GetGameObject());
    Step(2.0);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(TimerTest, RepeatingTimerThatDestroysItsOwnerStops) {
    int calls = 0;
    H->InvokeRepeating("Tick", [&] {
        ++calls;
        // Deletes H from inside its own callback. The step of 1.0 spans about ten periods of 0.1,
        // so the calls still to be made up have to stop as soon as the owner is gone.
        DestroyImmediate(H->GetGameObject());
    }, 0.1f, 0.1f);
    Step(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(World::ObjectCount(), 0u);
}

}  // namespace
}  // namespace Engine::Testing
