// The shared log capture: unexpected warnings and errors fail the test.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {
namespace {

TEST(LogCaptureTest, UnexpectedWarningOrErrorFailsTheTest) {
    // The capture has to die inside the braces: it reports unexpected messages when it is
    // destroyed, and the macro catches only failures raised while its statement runs.
    EXPECT_NONFATAL_FAILURE(
        {
            LogCapture capture;
            Engine::Log::Warning("Button missing");
        },
        "Unexpected warning in the log: Button missing");
    // An expectation excuses only messages that contain its text; "disk full" does not contain
    // "other", so it still fails.
    EXPECT_NONFATAL_FAILURE(
        {
            LogCapture capture;
            capture.ExpectError("other");
            Engine::Log::Error("disk full");
        },
        "Unexpected error in the log: disk full");
}

TEST(LogCaptureTest, ExpectedMessagesAndInformationPass) {
    LogCapture capture;
    // Matches on a part of the text and is not used up by the first match, so it covers both
    // warnings below. The information line needs no expectation.
    capture.ExpectWarning("too long");
    Engine::Log::Info("AnalyticsManager. Log session started.");
    Engine::Log::Warning("Event name too long: x");
    Engine::Log::Warning("Event name too long: y");
    EXPECT_EQ(capture.Count(LogType::Warning), 2u);
    EXPECT_TRUE(capture.Contains(LogType::Info, "session started"));
}

}  // namespace
}  // namespace Engine::Testing
