/*
 * Collects log messages through a handler and turns the unexpected ones into test failures. The
 * handler may run on any thread that logs, so the message and expectation lists are used under one
 * mutex. Checking walks forward from `_checked`, which marks how far earlier checks got, so a
 * message is judged against the expectations known at that moment. An expectation permits a
 * message but does not demand it: one that never appears causes no failure.
 */
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {

LogCapture::LogCapture() {
    Log::SetEchoToStderr(false);
    _handler = Log::AddHandler([this](const LogMessage& message) {
        std::lock_guard lock(_mutex);
        _messages.push_back(message);
    });
}

LogCapture::~LogCapture() {
    // The handler holds `this`, so it is removed before the members go and before the final check.
    Log::RemoveHandler(_handler);
    Log::SetEchoToStderr(true);
    CheckNow();
}

void LogCapture::ExpectWarning(std::string substring) {
    std::lock_guard lock(_mutex);
    _expectedWarnings.push_back(std::move(substring));
}

void LogCapture::ExpectError(std::string substring) {
    std::lock_guard lock(_mutex);
    _expectedErrors.push_back(std::move(substring));
}

std::vector<LogMessage> LogCapture::Messages() const {
    std::lock_guard lock(_mutex);
    return _messages;
}

std::vector<std::string> LogCapture::Texts(LogType type) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> texts;
    for (const auto& m : _messages)
        if (m.Type == type) texts.push_back(m.Text);
    return texts;
}

bool LogCapture::Contains(std::string_view substring) const {
    std::lock_guard lock(_mutex);
    for (const auto& m : _messages)
        if (m.Text.find(substring) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view substring) const {
    std::lock_guard lock(_mutex);
    for (const auto& m : _messages)
        if (m.Type == type && m.Text.find(substring) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(_mutex);
    std::size_t n = 0;
    for (const auto& m : _messages)
        if (m.Type == type) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _messages.clear();
    // Must go back with the list: after 3 checked messages, a stale 3 would let the next three new
    // ones pass unchecked. Expectations are kept.
    _checked = 0;
}

// Takes no lock, because CheckNow() already holds the mutex. A warning is matched only against
// expected warnings, never against expected errors.
bool LogCapture::IsExpected(const LogMessage& message) const {
    if (_allowAll || message.Type == LogType::Info) return true;
    const auto& expected = message.Type == LogType::Warning ? _expectedWarnings : _expectedErrors;
    for (const auto& text : expected)
        if (message.Text.find(text) != std::string::npos) return true;
    return false;
}

void LogCapture::CheckNow() {
    std::vector<LogMessage> unexpected;
    {
        std::lock_guard lock(_mutex);
        for (; _checked < _messages.size(); ++_checked)
            if (!IsExpected(_messages[_checked])) unexpected.push_back(_messages[_checked]);
    }
    // Reported after the lock is released, so anything logged during reporting can still be
    // recorded.
    for (const auto& m : unexpected)
        ADD_FAILURE() << "Unexpected " << (m.Type == LogType::Warning ? "warning" : "error") << " in the log: " << m.Text;
}

}  // namespace Engine::Testing
