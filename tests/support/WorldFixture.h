#pragma once
// A GoogleTest fixture for headless scene tests: a fresh engine world (no
// objects, frame 0, clock at 0), a fake device, a log capture that fails the
// test on unexpected warnings and errors, and a clock the test pushes on.
//
//     class MyTest : public Engine::Testing::WorldFixture {};
//     TEST_F(MyTest, Works) { auto* go = Engine::GameObject::Create("a"); Step(0.5); }

#include <gtest/gtest.h>

#include <string>

#include "platform/core/FakeDeviceInfo.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame, `seconds` after the previous one (the first frame: at `seconds`).
    void Step(double seconds);
    // `frames` frames, `delta` seconds apart.
    void StepFrames(int frames, double delta = 1.0 / 60.0);
    double Now() const { return _now; }

    // At teardown, after completing pending destructions, fail if any scene
    // object is still alive (for tests of code that must clean up after itself).
    void ExpectNoObjectsAtTeardown() { _expectNoObjects = true; }
    // Names of the root objects still alive, for messages.
    static std::string DescribeLiveObjects();

    LogCapture& Log() { return _log; }
    FakeDeviceInfo& Device() { return *_device; }

private:
    LogCapture _log;
    FakeDeviceInfo* _device = nullptr;
    double _now = 0.0;
    bool _expectNoObjects = false;
};

}  // namespace Engine::Testing
