#pragma once
// The crash reporter as the game uses it: a user id and log breadcrumbs.

#include <string_view>

namespace Assets::Scripts::Managers {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetUserId(std::string_view userId) = 0;
    // Records one log line; any thread may call it.
    virtual void Log(std::string_view message) = 0;
};

}  // namespace Assets::Scripts::Managers
