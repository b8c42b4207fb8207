/*
 * Keeps a user id and a bounded queue of recent messages behind one mutex, so one thread can log
 * while another takes copies.
 */
#include "frame/LoggingCrashReporter.h"

namespace Assets::Scripts::Managers {

void LoggingCrashReporter::SetUserId(std::string_view userId) {
    std::lock_guard lock(_mutex);
    _userId = userId;
}

void LoggingCrashReporter::Log(std::string_view message) {
    std::lock_guard lock(_mutex);
    // With a capacity of 0 the next line would call pop_front on an empty deque, which is
    // undefined.
    if (_capacity == 0) return;
    if (_breadcrumbs.size() == _capacity) _breadcrumbs.pop_front();
    _breadcrumbs.emplace_back(message);
}

std::string LoggingCrashReporter::UserId() const {
    std::lock_guard lock(_mutex);
    return _userId;
}

std::vector<std::string> LoggingCrashReporter::Breadcrumbs() const {
    std::lock_guard lock(_mutex);
    return {_breadcrumbs.begin(), _breadcrumbs.end()};
}

}  // namespace Assets::Scripts::Managers
