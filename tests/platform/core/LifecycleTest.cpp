// Component hooks: their order, Start before the first frame call, no calls for
// inactive objects, destruction at the end of the frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/core/AwakeBatch.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/World.h"
#include "tests/platform/core/Recorder.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Pins down when component hooks run. On an active object Awake and OnEnable come at once, Start
// and Update wait for a frame, and a destroyed object gets OnDisable and OnDestroy as the frame
// ends. Recorder journals the calls into Events, while Actor runs a callback from its Update so
// that a test can add, destroy or throw in the middle of a frame. Step drives the frames, and
// expectations between steps show which calls happen outside them.
class LifecycleTest : public JournalFixture {};

// Runs a callback from its Update: lets a test act in the middle of a frame.
class Actor : public Cloneable<Actor> {
public:
    std::function<void()> OnUpdate;
    int Updates = 0;

protected:
    void Update() override {
        // Counted before the callback, so a callback sees 1 during the first update.
        ++Updates;
        // The callback is optional, and calling an empty std::function would throw.
        if (OnUpdate) OnUpdate();
    }
};

TEST_F(LifecycleTest, HooksRunInOrderOverAnObjectsLife) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&Events);
    EXPECT_THAT(Events, ElementsAre("R.Awake", "R.OnEnable"));

    Step(0.1);
    Step(0.1);
    go->SetActive(false);
    Step(0.1);   // inactive: nothing
    // Activating again gives OnEnable but no second Awake or Start.
    go->SetActive(true);
    Step(0.1);
    Destroy(go);
    EXPECT_EQ(Events.back(), "R.Update") << "destruction waits for the end of the frame";
    // The destroyed object gets no Update in this frame. The journal holds three updates in all,
    // from the first, second and fourth steps.
    Step(0.1);

    EXPECT_THAT(Events, ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.Update", "R.OnDisable",
                                 "R.OnEnable", "R.Update", "R.OnDisable", "R.OnDestroy"));
    EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectInactiveInHierarchyGetsNoHooksUntilActivated) {
    auto* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>(&Events);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    StepFrames(3);
    EXPECT_TRUE(Events.empty()) << "no Awake, Start or Update under an inactive parent";

    // The child's hooks run inside this call, without waiting for a frame.
    parent->SetActive(true);
    EXPECT_THAT(Events, ElementsAre("R.Awake", "R.OnEnable"));
    Step(0.1);
    EXPECT_THAT(Events, ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    auto* go = GameObject::Create("A");
    auto* actor = go->AddComponent<Actor>();
    actor->OnUpdate = [&] {
        // The count guard adds the recorder in the first frame only; later updates would otherwise
        // add more.
        if (actor->Updates == 1) go->AddComponent<Recorder>(&Events, "New");
    };
    Step(0.1);
    EXPECT_THAT(Events, ElementsAre("New.Awake", "New.OnEnable"));
    Step(0.1);
    EXPECT_THAT(Events, ElementsAre("New.Awake", "New.OnEnable", "New.Start", "New.Update"));
}

TEST_F(LifecycleTest, DisabledComponentGetsAwakeButNoStartOrUpdate) {
    auto* go = GameObject::Create("A");
    {
        // The batch holds Awake and OnEnable back until its scope closes, so the component is
        // already disabled when they are due. Without it, AddComponent would journal OnEnable
        // before SetEnabled(false) could take effect.
        AwakeBatch batch;
        go->AddComponent<Recorder>(&Events)->SetEnabled(false);
    }
    StepFrames(2);
    EXPECT_THAT(Events, ElementsAre("R.Awake"));
    // Enabling runs OnEnable at once, and the Start held back so far follows in the next frame.
    go->GetComponent<Recorder>()->SetEnabled(true);
    Step(0.1);
    EXPECT_THAT(Events, ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update"));
}

TEST_F(LifecycleTest, UpdatesRunInHierarchyOrder) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* a1 = GameObject::Create("A1", a);
    auto* a2 = GameObject::Create("A2", a);
    auto* a11 = GameObject::Create("A11", a1);
    // Components are added in an order unlike the hierarchy's, so a driver that followed the order
    // of adding would fail the match below.
    for (auto* o : {b, a2, a11, a1, a}) o->AddComponent<Recorder>(&Events, o->Name());
    Events.clear();
    Step(0.1);
    // All Starts come before the first Update. Within each pass a parent precedes its children,
    // and a child's subtree is finished before the next sibling: A, A1, A11, A2, B.
    EXPECT_THAT(Events, ElementsAre("A.Start", "A1.Start", "A11.Start", "A2.Start", "B.Start", "A.Update", "A1.Update",
                                 "A11.Update", "A2.Update", "B.Update"));

    // A2 now comes before A1 and everything under it; no component needs to be added again.
    a2->SetAsFirstSibling();
    Events.clear();
    Step(0.1);
    EXPECT_THAT(Events, ElementsAre("A.Update", "A2.Update", "A1.Update", "A11.Update", "B.Update"));
}

TEST_F(LifecycleTest, DestroyedObjectGetsNoFurtherUpdateAndGoesAtTheEndOfTheFrame) {
    auto* first = GameObject::Create("First");
    auto* second = GameObject::Create("Second");
    auto* child = GameObject::Create("Child", second);
    auto* actor = first->AddComponent<Actor>();
    second->AddComponent<Recorder>(&Events, "Second");
    child->AddComponent<Recorder>(&Events, "Child");
    Step(0.1);
    Events.clear();

    // Set after one full frame, so both recorders have started and their later silence is due to
    // the destruction. First updates before Second, so Destroy takes effect before their turn in
    // this frame.
    actor->OnUpdate = [&] {
        Destroy(second);
        EXPECT_TRUE(second->IsDestroyed());
        EXPECT_TRUE(child->IsDestroyed());
        EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr) << "searches skip objects being destroyed";
    };
    Step(0.1);
    // Neither recorder has an Update here, and the whole subtree is disabled before any of it gets
    // OnDestroy.
    EXPECT_THAT(Events, ElementsAre("Second.OnDisable", "Child.OnDisable", "Second.OnDestroy", "Child.OnDestroy"));
    EXPECT_EQ(World::ObjectCount(), 1u);
}

TEST_F(LifecycleTest, DestroyOfOneComponentKeepsTheObject) {
    auto* go = GameObject::Create("A");
    auto* recorder = go->AddComponent<Recorder>(&Events);
    Step(0.1);
    Destroy(recorder);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr) << "a component being destroyed is not found";
    Step(0.1);
    EXPECT_THAT(Events, ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.OnDisable", "R.OnDestroy"));
    EXPECT_EQ(go->ComponentCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateIsSafeForComponentsLaterInTheFrame) {
    auto* first = GameObject::Create("First");
    auto* second = GameObject::Create("Second");
    auto* victim = second->AddComponent<Recorder>(&Events, "Victim");
    // Victim's Start has run by now, since Starts precede Updates, but its Update is still due.
    // The driver must cope with a component that vanishes between the two; its hooks run inside
    // the call and not at the end of the frame.
    first->AddComponent<Actor>()->OnUpdate = [&] { DestroyImmediate(victim); };
    Step(0.1);
    EXPECT_THAT(Events, ElementsAre("Victim.Awake", "Victim.OnEnable", "Victim.Start", "Victim.OnDisable",
                                 "Victim.OnDestroy"));
    EXPECT_EQ(second->ComponentCount(), 0u);
}

TEST_F(LifecycleTest, AwakeBatchLetsValuesBeSetBeforeAwake) {
    struct Reader : Cloneable<Reader> {
        int Value = 0;
        // Starts at -1 so that an Awake that has not run differs from one that saw the default
        // Value of 0.
        int SeenInAwake = -1;
        void Awake() override { SeenInAwake = Value; }
    };
    auto* go = GameObject::Create("A");
    Reader* reader = nullptr;
    {
        AwakeBatch batch;
        reader = go->AddComponent<Reader>();
        reader->Value = 7;
        EXPECT_EQ(reader->SeenInAwake, -1);
    }
    EXPECT_EQ(reader->SeenInAwake, 7);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Log().ExpectError("Exception in Update");
    auto* go = GameObject::Create("A");
    go->AddComponent<Actor>()->OnUpdate = [] { throw std::runtime_error("boom"); };
    // B comes after A in the hierarchy, so its update count shows that the frame went on past the
    // exception.
    auto* later = GameObject::Create("B")->AddComponent<Actor>();
    Step(0.1);
    EXPECT_EQ(later->Updates, 1);
    EXPECT_TRUE(Log().Contains(LogType::Error, "boom"));
}

TEST_F(LifecycleTest, ClockHoldsOneValueThroughAFrame) {
    auto* actor = GameObject::Create("A")->AddComponent<Actor>();
    std::vector<float> times, deltas;
    std::vector<std::int64_t> frames;
    actor->OnUpdate = [&] {
        times.push_back(Clock::Time());
        deltas.push_back(Clock::DeltaTime());
        frames.push_back(Clock::FrameCount());
    };
    EXPECT_EQ(Clock::FrameCount(), 0);
    Step(1.0);
    Step(0.25);
    // Step adds to the time, while Tick takes an absolute one. The steps give 1.0 and 1.25, so 0.5
    // lies in the past: time holds at 1.25 and the delta is 0, yet the frame still counts as the
    // third.
    FrameDriver::Tick(0.5);   // backwards: time stays
    EXPECT_THAT(times, ElementsAre(1.0f, 1.25f, 1.25f));
    // The first frame has no earlier one to measure from, so its delta is 0 even though the step
    // was 1.0.
    EXPECT_THAT(deltas, ElementsAre(0.0f, 0.25f, 0.0f));
    EXPECT_THAT(frames, ElementsAre(1, 2, 3));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndStopsUpdates) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&Events);
    Step(0.1);
    // The object's own active flag is untouched; the inactive parent alone brings on OnDisable and
    // ends the updates.
    go->SetParent(hidden);
    Step(0.1);
    EXPECT_THAT(Events, ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.OnDisable"));
    // Hidden is now the parent of A, so this would close a cycle and is refused with an exception.
    EXPECT_THROW(hidden->SetParent(go), std::invalid_argument);
}

}  // namespace
}  // namespace Engine::Testing
