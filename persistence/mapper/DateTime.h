#pragma once
// A point in time as a count of 100-nanosecond ticks since 0001-01-01 00:00:00,
// with a kind (unspecified, UTC or local). Its 64-bit binary form is what the
// preference mapper stores: ticks in bits 0-61, kind in bits 62-63; a local
// value is stored with its UTC ticks and turned back into local time on reading.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::string_view TypeFullName = "Engine.DateTime";

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00, the system clock's epoch.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The zero date-time: tick 0, kind unspecified.
    constexpr DateTime() = default;
    // Throws std::out_of_range for ticks outside 0..MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar date and time of day; throws std::out_of_range for an invalid date.
    static DateTime FromCivil(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    // A system-clock instant as a UTC date-time (truncated to whole ticks).
    static DateTime FromTimePoint(std::chrono::system_clock::time_point time);
    // The instant this value stands for; a local value is converted to UTC first,
    // an unspecified one is taken as UTC.
    std::chrono::system_clock::time_point ToTimePoint() const;

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }

    // Local -> UTC; an unspecified value is taken as local time.
    DateTime ToUniversalTime() const;
    // UTC -> local; an unspecified value is taken as UTC.
    DateTime ToLocalTime() const;

    std::int64_t ToBinary() const;
    // Nothing for a binary form that does not hold a date-time (ticks out of
    // range or kind bits 3).
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, std::nullptr_t) : _ticks(ticks), _kind(kind) {}

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
