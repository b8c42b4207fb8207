#pragma once
// The platform log: information lines, warnings and errors, with a stream of
// handlers that any thread may write to. Handlers run on the writing thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Info = 0, Warning = 1, Error = 2 };

struct LogMessage {
    LogType Type = LogType::Info;
    std::string Text;
};

class Log {
public:
    using Handler = std::function<void(const LogMessage&)>;
    using HandlerId = std::uint64_t;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogType type, std::string_view text);

    // Adds a handler to the log-message stream; safe from any thread.
    static HandlerId AddHandler(Handler handler);
    static void RemoveHandler(HandlerId id);

    // Echo to standard error (on by default; tests turn it off).
    static void SetEchoToStderr(bool echo);
};

}  // namespace Engine
