#pragma once
// Records the platform log while a test runs. On destruction (or CheckNow) it
// fails the test for every warning or error that was not expected with
// ExpectWarning/ExpectError (a substring each; an expected text may appear any
// number of times). Information lines are recorded and never fail a test.
// Echo to standard error is switched off while a capture is alive.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace Engine::Testing {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void ExpectWarning(std::string substring);
    void ExpectError(std::string substring);
    // Lets every warning and error pass (for tests that only read the log).
    void AllowAll() { _allowAll = true; }

    std::vector<LogMessage> Messages() const;
    // Texts of the messages of one type, in order.
    std::vector<std::string> Texts(LogType type) const;
    bool Contains(std::string_view substring) const;
    bool Contains(LogType type, std::string_view substring) const;
    std::size_t Count(LogType type) const;
    void Clear();

    // Reports the unexpected warnings and errors so far (each once).
    void CheckNow();

private:
    bool IsExpected(const LogMessage& message) const;

    mutable std::mutex _mutex;
    std::vector<LogMessage> _messages;
    std::vector<std::string> _expectedWarnings;
    std::vector<std::string> _expectedErrors;
    std::size_t _checked = 0;
    bool _allowAll = false;
    Log::HandlerId _handler = 0;
};

}  // namespace Engine::Testing
