/*
 * Formats log messages to standard error and passes them to registered handlers. The handler list
 * and the echo flag live in one shared state guarded by a mutex, which Write holds only while it
 * copies them.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct LogState {
    std::mutex Mutex;
    std::vector<std::pair<Log::HandlerId, Log::Handler>> Handlers;
    Log::HandlerId NextId = 1;
    bool Echo = true;
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogType::Info, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }

void Log::Write(LogType type, std::string_view text) {
    LogMessage message{type, std::string(text)};
    // Handlers are called from this copy with the lock released, so a handler may itself log or
    // add and remove handlers without deadlock. One removed during a Write on another thread may
    // therefore still receive that message.
    std::vector<Handler> handlers;
    bool echo = false;
    {
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        handlers.reserve(state.Handlers.size());
        for (auto& entry : state.Handlers) handlers.push_back(entry.second);
        echo = state.Echo;
    }
    if (echo) std::fprintf(stderr, "%s%s\n", Prefix(type), message.Text.c_str());
    for (auto& handler : handlers) handler(message);
}

Log::HandlerId Log::AddHandler(Handler handler) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer handler.
    HandlerId id = state.NextId++;
    state.Handlers.emplace_back(id, std::move(handler));
    return id;
}

void Log::RemoveHandler(HandlerId id) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    std::erase_if(state.Handlers, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.Echo = echo;
}

}  // namespace Engine
