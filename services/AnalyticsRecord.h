#pragma once
// One thing reported to the analytics service: an event (with at most one
// named number), a user property or the current screen.

#include <optional>
#include <string>
#include <variant>

namespace Crosswords {

struct AnalyticsRecord {
    enum class Kind { Event, UserProperty, Screen };

    Kind What = Kind::Event;
    // The event's, the property's or the screen's name.
    std::string Name;
    // Events: the parameter's name and value.
    std::string ParameterName;
    std::optional<std::variant<long long, double>> ParameterValue;
    // User properties: the value; screens: the screen class.
    std::string Value;
};

}  // namespace Crosswords
