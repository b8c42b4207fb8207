/*
 * Collects a copy of each log message through a handler that the constructor registers and the
 * destructor removes, with the echo to stderr off in between. Of and Contains then search the
 * collected messages by type.
 */
#pragma once
// Records the log lines written while it lives, and keeps them off stderr.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace Tests {

class LogRecorder {
public:
    LogRecorder() {
        Engine::Log::SetEchoToStderr(false);
        // The handler captures this, so the recorder must stay at one address, which is why
        // copying is deleted.
        _id = Engine::Log::AddHandler([this](const Engine::LogMessage& message) { Messages.push_back(message); });
    }
    ~LogRecorder() {
        // Without this, a later log line would write into a destroyed Messages.
        Engine::Log::RemoveHandler(_id);
        Engine::Log::SetEchoToStderr(true);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> Of(Engine::LogType type) const {
        std::vector<std::string> texts;
        for (const auto& message : Messages)
            if (message.Type == type) texts.push_back(message.Text);
        return texts;
    }

    bool Contains(Engine::LogType type, std::string_view part) const {
        return std::any_of(Messages.begin(), Messages.end(), [&](const Engine::LogMessage& message) {
            return message.Type == type && message.Text.find(part) != std::string::npos;
        });
    }

    std::vector<Engine::LogMessage> Messages;

private:
    Engine::Log::HandlerId _id = 0;
};

}  // namespace Tests
