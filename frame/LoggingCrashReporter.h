#pragma once
// A stand-in crash reporter that keeps the most recent breadcrumbs in memory,
// as a real reporter does until it sends a report. It never writes to the
// platform log: it is fed from there.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "frame/ICrashReporter.h"

namespace Assets::Scripts::Managers {

class LoggingCrashReporter final : public ICrashReporter {
public:
    explicit LoggingCrashReporter(std::size_t capacity = 256) : _capacity(capacity) {}

    void SetUserId(std::string_view userId) override;
    void Log(std::string_view message) override;

    std::string UserId() const;
    std::vector<std::string> Breadcrumbs() const;

private:
    mutable std::mutex _mutex;
    std::size_t _capacity;
    std::string _userId;
    std::deque<std::string> _breadcrumbs;
};

}  // namespace Assets::Scripts::Managers
