/*
 * Gives each test a reset world and a fake device, and moves time only when the test asks. The log
 * capture is a member, so it already records when SetUp() resets the world.
 */
#include "tests/support/WorldFixture.h"

#include <memory>

#include "platform/core/Device.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace Engine::Testing {

void WorldFixture::SetUp() {
    World::Reset();
    auto device = std::make_unique<FakeDeviceInfo>();
    _device = device.get();
    Engine::Device::Install(std::move(device));
    _now = 0.0;
}

void WorldFixture::TearDown() {
    // Must come before World::Reset(), while the test's own objects can still be counted.
    if (_expectNoObjects) {
        FrameDriver::FlushDestroyed();
        EXPECT_EQ(World::ObjectCount(), 0u) << "Objects still alive at teardown: " << DescribeLiveObjects();
    }
    World::Reset();
    Engine::Device::Install(nullptr);
    _device = nullptr;
    // Last, so that warnings logged by the reset also count against this test.
    _log.CheckNow();
}

void WorldFixture::Step(double seconds) {
    // Tick() gets the absolute time, so the steps are summed here.
    _now += seconds;
    FrameDriver::Tick(_now);
}

void WorldFixture::StepFrames(int frames, double delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

std::string WorldFixture::DescribeLiveObjects() {
    std::string names;
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            names += (names.empty() ? "'" : ", '") + scene->GetRoot(i)->Name() + "'";
    // Only roots are listed.
    return names.empty() ? "(no roots)" : names;
}

}  // namespace Engine::Testing
