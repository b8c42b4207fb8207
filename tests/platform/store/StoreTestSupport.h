/*
 * Binds two resources to the lifetime of local objects, a directory on disk and a handler in the
 * process-wide log, so a test gets its cleanup from scope exit even when it returns early on a
 * failed assertion.
 */
#pragma once
// A temporary folder removed at the end of a test, and a log capture.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace StoreTests {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cw-store-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so pattern holds the real name afterwards. On
        // failure _path stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

class LogCapture {
public:
    LogCapture() {
        Engine::Log::SetEchoToStderr(false);
        // The handler holds this, so the object must stay at one address: copying is deleted, and
        // the destructor unregisters the handler before _messages goes away.
        _id = Engine::Log::AddHandler([this](const Engine::LogMessage& m) { _messages.push_back(m); });
    }
    ~LogCapture() {
        Engine::Log::RemoveHandler(_id);
        Engine::Log::SetEchoToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(Engine::LogType type) const {
        int n = 0;
        for (const auto& m : _messages) n += m.Type == type;
        return n;
    }
    std::string All() const {
        std::string text;
        for (const auto& m : _messages) text += m.Text + "\n";
        return text;
    }

private:
    Engine::Log::HandlerId _id = 0;
    std::vector<Engine::LogMessage> _messages;
};

}  // namespace StoreTests
