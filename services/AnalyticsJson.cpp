/*
 * Builds one JSON line from a record and a UTC time. The time is turned into a calendar date by
 * integer arithmetic alone, then the record's kind decides which keys follow.
 */
#include "services/AnalyticsJson.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace Crosswords {

std::string AnalyticsJson::Line(const AnalyticsRecord& record, const Engine::DateTime& utc) {
    // The ordered variant keeps keys in insertion order, so "time" comes first.
    nlohmann::ordered_json line;
    const std::int64_t seconds = (utc.Ticks() - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
    // Rounds down for times before 1970: -1 second gives day -1, and inDay becomes 86399, or
    // 23:59:59.
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const std::int64_t inDay = seconds - days * 86400;
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    const std::int64_t z = days + 719468, era = (z >= 0 ? z : z - 146096) / 146097;
    // Years are counted from 1 March, which puts the leap day last. For day 0, doe is 135080, yoe
    // 369, doy 306 and mp 10, giving 1 January; the month <= 2 correction then makes the year
    // 1970.
    const std::int64_t doe = z - era * 146097, yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1, month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char time[96];
    std::snprintf(time, sizeof time, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day), static_cast<long long>(inDay / 3600),
                  static_cast<long long>(inDay / 60 % 60), static_cast<long long>(inDay % 60));
    line["time"] = time;
    switch (record.What) {
        case AnalyticsRecord::Kind::Event:
            line["kind"] = "event";
            line["name"] = record.Name;
            // An event without a value gets neither "parameter" nor "value".
            if (record.ParameterValue) {
                line["parameter"] = record.ParameterName;
                std::visit([&line](auto value) { line["value"] = value; }, *record.ParameterValue);
            }
            break;
        case AnalyticsRecord::Kind::UserProperty:
            line["kind"] = "user_property";
            line["name"] = record.Name;
            line["value"] = record.Value;
            break;
        case AnalyticsRecord::Kind::Screen:
            line["kind"] = "screen";
            line["name"] = record.Name;
            line["class"] = record.Value;
            break;
    }
    // Invalid UTF-8 in a name is replaced rather than thrown on.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Crosswords
