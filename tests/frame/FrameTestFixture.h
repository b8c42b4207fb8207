#pragma once
// A test with a fresh engine world and a pushed clock, recording the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/FrameDriver.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace FrameTests {

class FrameTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        Engine::Log::SetEchoToStderr(false);
        _handler = Engine::Log::AddHandler([this](const Engine::LogMessage& m) {
            if (m.Type != Engine::LogType::Info) Problems.push_back(m.Text);
            Lines.push_back(m.Text);
        });
    }
    void TearDown() override {
        Engine::World::Reset();
        Engine::Log::RemoveHandler(_handler);
        Engine::Log::SetEchoToStderr(true);
    }

    // One frame, `seconds` after the previous one.
    void Step(double seconds) {
        _now += seconds;
        Engine::FrameDriver::Tick(_now);
    }
    double Now() const { return _now; }

    bool Logged(const std::string& line) const { return std::find(Lines.begin(), Lines.end(), line) != Lines.end(); }

    std::vector<std::string> Lines;
    std::vector<std::string> Problems;  // warnings and errors

private:
    Engine::Log::HandlerId _handler = 0;
    double _now = 0.0;
};

}  // namespace FrameTests
