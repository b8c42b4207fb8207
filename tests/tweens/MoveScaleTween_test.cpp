/*
 * Drives MoveToTween and ScaleTween along a stepped clock and checks the object's values, the
 * finish callback and whether the tween component is still attached. A parameterized test plays a
 * table of timelines frame by frame; the second fixture holds the cases that need calls between
 * frames, such as delays, inactive objects, early finishing and removal. Without a delay, elapsed
 * time counts from the Run call, yet the frame that starts a tween only takes its start values.
 * That is why the checks right after a first Step expect no change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "tests/support/WorldFixture.h"
#include "tweens/Ease.h"
#include "tweens/MoveToTween.h"
#include "tweens/ScaleTween.h"
#include "tweens/TweenBase.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Tweens::Ease;
using Tweens::MoveToTween;
using Tweens::ScaleTween;
using Tweens::TweenBase;

// Compares axis by axis with an absolute tolerance of 0.0001, as the eased values come from float
// arithmetic. A failure is reported at these lines, so a caller in a loop needs a SCOPED_TRACE to
// tell its frames apart.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A plain object at local (1, 2, 3) under a parent at (100, 0, 0), and a UI
// element at anchored position (10, 20).
struct Objects {
    GameObject* plain;
    GameObject* ui;
};

struct Frame {
    double advance;     // seconds from the previous frame
    Vector3 expected;   // value after the frame
    bool running;       // the tween is still on its object
};

// Holds functions in place of objects, because the table is built when the tests are registered,
// before a test has created anything to move. The test calls run once and value after each Step.
struct TimelineCase {
    std::string name;
    std::function<TweenBase*(const Objects&)> run;   // called at clock 0
    std::function<Vector3(const Objects&)> value;
    std::vector<Frame> frames;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TimelineCase; without it a case would be printed as raw bytes.
void PrintTo(const TimelineCase& c, std::ostream* out) { *out << c.name; }

// WorldFixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test base.
class TweenTimelineTest : public Engine::Testing::WorldFixture,
                          public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(TweenTimelineTest, AppliesNothingInTheStartFrameThenFollowsTheClockAndFinishesAfterT1) {
    const TimelineCase& c = GetParam();
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
    Objects objects{GameObject::Create("plain", parent), GameObject::CreateUI("ui")};
    objects.plain->GetTransform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    objects.ui->GetRectTransform()->SetAnchoredPosition({10.0f, 20.0f});

    int finished = 0;
    TweenBase* tween = c.run(objects);
    // Fetched before the first Step, since the last frame expects the tween to be gone and the
    // object must still be asked about it.
    GameObject* target = tween->GetGameObject();
    tween->OnFinish([&] { ++finished; });

    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        const Frame& frame = c.frames[i];
        // Built before the Step, so the frame's own advance is added to get the clock it will run
        // at.
        SCOPED_TRACE("frame " + std::to_string(i) + " at " + std::to_string(Now() + frame.advance));
        Step(frame.advance);
        ExpectNear(c.value(objects), frame.expected);
        EXPECT_EQ(target->GetComponent<TweenBase>() != nullptr, frame.running);
        // The callback and the removal belong to the same frame: the count is 0 as long as the
        // component is attached, and exactly 1 once it is gone.
        EXPECT_EQ(finished, frame.running ? 0 : 1);
    }
}

std::vector<TimelineCase> Cases() {
    // The parent's offset of 100 keeps world and local apart: before a move the same object reads
    // x = 101 here and x = 1 through the next function.
    auto world = [](const Objects& o) { return o.plain->GetTransform()->Position(); };
    auto local = [](const Objects& o) { return o.plain->GetTransform()->LocalPosition(); };
    // An anchored position has two axes; z is filled with 0 so that the UI case can use the same
    // Vector3 frames.
    auto anchored = [](const Objects& o) { return Vector3(o.ui->GetRectTransform()->AnchoredPosition(), 0.0f); };
    auto scale = [](const Objects& o) { return o.plain->GetTransform()->LocalScale(); };
    // The start frame's time still counts: the second frame of MoveYOnly is at 1.0 of 2 seconds,
    // so y = 2 + 40 * 0.5 = 22. BackOut overshoots: at t = 0.5 it yields 1.0876975, so the scale
    // is 1 + 2 * 1.0876975 = 3.175395, beyond its target of 3.
    return {
        {"MoveWorldLinear",
         [](const Objects& o) { return MoveToTween::Run(o.plain, {111.0f, 12.0f, -7.0f}, 1.0f); }, world,
         {{0.5, {101.0f, 2.0f, 3.0f}, true},    // start frame: untouched
          {0.25, {108.5f, 9.5f, -4.5f}, true},  // t = 0.75
          {0.25, {111.0f, 12.0f, -7.0f}, true}, // t = 1 exactly: applied, not finished yet
          {0.25, {111.0f, 12.0f, -7.0f}, false}}},
        {"MoveLocal",
         [](const Objects& o) { return MoveToTween::Run(o.plain, {11.0f, 22.0f, 33.0f}, 1.0f)->SetLocal(true); },
         local,
         {{0.5, {1.0f, 2.0f, 3.0f}, true}, {0.25, {8.5f, 17.0f, 25.5f}, true}, {0.5, {11.0f, 22.0f, 33.0f}, false}}},
        {"MoveAnchoredCubicIn",
         [](const Objects& o) {
             // Cubic in at t = 0.5 is 0.125, so the second frame expects 10 + 100 * 0.125 = 22.5
             // and 20 - 100 * 0.125 = 7.5.
             return MoveToTween::Run(o.ui->GetRectTransform(), Vector2{110.0f, -80.0f}, 1.0f)->SetEase(Ease::CubicIn);
         },
         anchored,
         {{0.25, {10.0f, 20.0f, 0.0f}, true}, {0.25, {22.5f, 7.5f, 0.0f}, true}, {0.75, {110.0f, -80.0f, 0.0f}, false}}},
        {"MoveYOnly",
         [](const Objects& o) { return MoveToTween::RunY(o.plain, 42.0f, 2.0f)->SetLocal(true); }, local,
         {{0.5, {1.0f, 2.0f, 3.0f}, true}, {0.5, {1.0f, 22.0f, 3.0f}, true}, {1.5, {1.0f, 42.0f, 3.0f}, false}}},
        {"MoveZOnlyWorld", [](const Objects& o) { return MoveToTween::RunZ(o.plain, -1.0f, 1.0f); }, world,
         {{0.25, {101.0f, 2.0f, 3.0f}, true}, {0.25, {101.0f, 2.0f, 1.0f}, true}, {0.75, {101.0f, 2.0f, -1.0f}, false}}},
        {"ScaleBackOut",
         [](const Objects& o) { return ScaleTween::Run(o.plain, {3.0f, 3.0f, 1.0f}, 1.0f)->SetEase(Ease::BackOut); },
         scale,
         {{0.25, {1.0f, 1.0f, 1.0f}, true}, {0.25, {3.175395f, 3.175395f, 1.0f}, true}, {0.75, {3.0f, 3.0f, 1.0f}, false}}},
    };
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tweens, TweenTimelineTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TimelineCase>& info) { return info.param.name; });

class TweenTest : public Engine::Testing::WorldFixture {
protected:
    void SetUp() override {
        // The override hides the base's SetUp, so it has to be called here, ahead of creating the
        // object.
        WorldFixture::SetUp();
        object = GameObject::Create("object");
        object->GetTransform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    }
    Vector3 Position() const { return object->GetTransform()->LocalPosition(); }
    Vector3 Scale() const { return object->GetTransform()->LocalScale(); }

    GameObject* object = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, DelayCountsFromTheCallAndStartValuesAreThoseWhenItRunsOut) {
    // Moves the clock off 0 first, so that a delay measured from the clock's origin would give a
    // different start.
    Step(1.0);
    object->SetActive(false);   // holds the tween back until the delay is set
    MoveToTween* tween = MoveToTween::RunX(object, 50.0f, 1.0f)->SetLocal(true);
    Step(0.5);
    tween->SetDelay(2.0f);   // from 1.5: starts at 3.5, not at 3
    object->SetActive(true);
    Step(1.5);
    ExpectNear(Position(), {1.0f, 2.0f, 3.0f});
    // Moved during the wait at 3.0: the later value 5 + 45 * 0.5 = 27.5 comes out only if x = 5 is
    // the start, as x = 1 would give 25.5.
    object->GetTransform()->SetLocalPosition({5.0f, 6.0f, 7.0f});
    Step(0.5);   // 3.5: start
    ExpectNear(Position(), {5.0f, 6.0f, 7.0f});
    Step(0.5);
    ExpectNear(Position(), {27.5f, 6.0f, 7.0f});
}

TEST_F(TweenTest, InactiveObjectResumesAtTheValueForTheElapsedTime) {
    MoveToTween::Run(object, {9.0f, 2.0f, 3.0f}, 1.0f)->SetLocal(true);
    Step(0.125);   // start
    Step(0.125);
    ExpectNear(Position(), {3.0f, 2.0f, 3.0f});
    object->SetActive(false);
    // The clock runs on to 0.75 while the object is inactive, but nothing is applied; the next
    // active frame jumps to 1 + 8 * 0.875 = 8.
    Step(0.5);
    ExpectNear(Position(), {3.0f, 2.0f, 3.0f});
    object->SetActive(true);
    Step(0.125);   // t = 0.875
    ExpectNear(Position(), {8.0f, 2.0f, 3.0f});
    object->SetActive(false);
    Step(1.0);
    object->SetActive(true);
    // The end passed while the object was inactive, so a frame of no length is enough to apply the
    // end value and remove the tween.
    Step(0.0);
    ExpectNear(Position(), {9.0f, 2.0f, 3.0f});
    EXPECT_EQ(object->GetComponent<TweenBase>(), nullptr);
}

TEST_F(TweenTest, FinishAllAppliesEachEndValueBeforeItsCallbackInComponentOrder) {
    MoveToTween::Run(object, {9.0f, 2.0f, 3.0f}, 1.0f)->SetLocal(true)->OnFinish([&] {
        calls.push_back("move x=" + std::to_string(Position().x) + " scale=" + std::to_string(Scale().x));
    });
    ScaleTween::Run(object, {2.0f, 2.0f, 2.0f}, 1.0f)->OnFinish([&] {
        calls.push_back("scale x=" + std::to_string(Position().x) + " scale=" + std::to_string(Scale().x));
    });
    Step(0.25);
    Step(0.25);
    // At 0.5 the values are x = 5 and scale 1.5. The move's callback therefore sees its own end
    // value of 9 but a scale still at 1.5, which shows that the tweens are finished one after the
    // other.
    TweenBase::FinishAll(object);
    EXPECT_EQ(calls, (std::vector<std::string>{"move x=9.000000 scale=1.500000", "scale x=9.000000 scale=2.000000"}));
    EXPECT_EQ(object->GetComponent<TweenBase>(), nullptr);
    Step(0.25);
    EXPECT_EQ(calls.size(), 2u) << "a finished tween runs no more";
}

TEST_F(TweenTest, FinishAllOfOneTypeAndSingleEndTheOthers) {
    MoveToTween::Run(object, {9.0f, 2.0f, 3.0f}, 1.0f)->SetLocal(true)->OnFinish([&] { calls.push_back("move"); });
    ScaleTween::Run(object, {2.0f, 2.0f, 2.0f}, 1.0f)->OnFinish([&] { calls.push_back("scale"); });
    Step(0.25);
    TweenBase::FinishAll<ScaleTween>(object);
    EXPECT_EQ(calls, std::vector<std::string>{"scale"});
    ASSERT_NE(object->GetComponent<MoveToTween>(), nullptr);

    // Single finishes the remaining move, with its end value and callback, and spares the tween it
    // is called on.
    TweenBase* last = ScaleTween::Run(object, {4.0f, 4.0f, 4.0f}, 1.0f)->Single();
    EXPECT_EQ(calls, (std::vector<std::string>{"scale", "move"}));
    ExpectNear(Position(), {9.0f, 2.0f, 3.0f});
    EXPECT_EQ(object->GetComponents<TweenBase>(), std::vector<TweenBase*>{last});
}

TEST_F(TweenTest, DestroyAllAndDirectRemovalStopWhereTheyAreWithoutCallback) {
    MoveToTween* scroll = MoveToTween::Run(object, {9.0f, 2.0f, 3.0f}, 1.0f)->SetLocal(true);
    scroll->OnFinish([&] { calls.push_back("move"); });
    ScaleTween::Run(object, {3.0f, 3.0f, 3.0f}, 1.0f)->OnFinish([&] { calls.push_back("scale"); });
    Step(0.25);
    Step(0.25);
    ExpectNear(Position(), {5.0f, 2.0f, 3.0f});   // both run side by side
    ExpectNear(Scale(), {2.0f, 2.0f, 2.0f});
    Engine::Destroy(scroll);
    // At 0.75 the scale goes on to 1 + 2 * 0.75 = 2.5, so removing one tween leaves its neighbour
    // running.
    Step(0.25);
    ExpectNear(Position(), {5.0f, 2.0f, 3.0f});
    ExpectNear(Scale(), {2.5f, 2.5f, 2.5f});
    TweenBase::DestroyAll(object);
    Step(1.0);
    ExpectNear(Scale(), {2.5f, 2.5f, 2.5f});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(object->GetComponent<TweenBase>(), nullptr);
}

TEST_F(TweenTest, FinishBeforeTheStartTakesTheStartValuesFirst) {
    MoveToTween* tween = MoveToTween::RunZ(object, 8.0f, 1.0f)->SetLocal(true);
    tween->SetDelay(5.0f);
    // No frame has run yet, so x and y can keep 1 and 2 only if Finish reads the start values
    // itself before it applies z = 8.
    tween->Finish();
    ExpectNear(Position(), {1.0f, 2.0f, 8.0f});
    tween->Finish();   // already being removed: nothing more
    EXPECT_EQ(object->GetComponent<TweenBase>(), nullptr);
}

TEST_F(TweenTest, UnknownEaseIsPassedOnAndNotPositiveDurationEndsInTheFirstAppliedFrame) {
    ScaleTween* tween = ScaleTween::Run(object, {2.0f, 2.0f, 2.0f}, 0.0f);
    try {
        tween->SetEase(static_cast<Ease>(-3));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Not supported ease type: -3");
    }
    // The rejected ease leaves the tween attached and able to run to its end.
    Step(0.5);   // start
    ExpectNear(Scale(), {1.0f, 1.0f, 1.0f});
    // With a duration of 0 the end comes in the frame after the start, even though the clock has
    // not moved.
    Step(0.0);
    ExpectNear(Scale(), {2.0f, 2.0f, 2.0f});
    EXPECT_EQ(object->GetComponent<TweenBase>(), nullptr);
}

}  // namespace
