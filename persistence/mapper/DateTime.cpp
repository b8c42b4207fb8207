/*
 * Builds date-times from calendar fields, clock instants and 64-bit binary values, and converts
 * them between UTC and local time. Conversions work on tick counts, adding or subtracting an
 * offset taken from the system's time zone data. The public constructor throws for ticks out of
 * range, while conversions clamp first and then use the private unchecked constructor. Local
 * values travel through the binary form as UTC ticks, so writing and reading must apply opposite
 * shifts.
 */
#include "persistence/mapper/DateTime.h"

#include <ctime>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr int KindShift = 62;
// Local values whose UTC ticks fall before tick 0 are stored wrapped below this bound.
constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000ll;

// Offset of local time from UTC, in ticks, at the given UTC instant.
std::int64_t LocalOffsetTicksAtUtc(std::int64_t utcTicks) {
    const std::int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // If the system cannot convert the instant, local time is treated as equal to UTC.
    if (!localtime_r(&time, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

// Offset of local time from UTC, in ticks, for a given local wall-clock time.
std::int64_t LocalOffsetTicksAtLocal(std::int64_t localTicks) {
    // The offset depends on the UTC instant, which is not known yet. The local time is first
    // looked up as if it were UTC, then again at the corrected instant: at UTC+2, local 12:00 is
    // looked up at 12:00 and then at 10:00. The second lookup matters near daylight saving
    // changes.
    std::int64_t offset = LocalOffsetTicksAtUtc(localTicks);
    return LocalOffsetTicksAtUtc(localTicks - offset);
}

std::int64_t Clamp(std::int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("Ticks out of range: " + std::to_string(ticks));
}

DateTime DateTime::FromCivil(int year, unsigned month, unsigned day, int hour, int minute, int second,
                             DateTimeKind kind) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // The calendar type also accepts years below 1, which have no tick count here, hence the
    // separate year check.
    if (!date.ok() || year < 1 || year > 9999) throw std::out_of_range("Not a valid date");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("Not a valid time of day");
    constexpr year_month_day first{std::chrono::year{1}, January, std::chrono::day{1}};
    // Whole days since 0001-01-01: 1970-01-01 gives 719162, which times TicksPerDay is
    // UnixEpochTicks.
    const std::int64_t days = (sys_days{date} - sys_days{first}).count();
    return DateTime(days * TicksPerDay + (hour * 3600ll + minute * 60ll + second) * TicksPerSecond, kind);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(time.time_since_epoch()).count();
    // Floor division, so instants before 1970 round towards the past.
    std::int64_t ticks = sinceEpoch / 100;
    // Division truncates towards zero: -150 ns gives -1 with remainder -50, so the result is
    // lowered to -2.
    if (sinceEpoch % 100 < 0) --ticks;
    return DateTime(Clamp(ticks + UnixEpochTicks), DateTimeKind::Utc, nullptr);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using namespace std::chrono;
    const std::int64_t utc = _kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks;
    const auto sinceEpoch = duration<std::int64_t, std::ratio<1, 10'000'000>>(utc - UnixEpochTicks);
    return system_clock::time_point(duration_cast<system_clock::duration>(sinceEpoch));
}

DateTime DateTime::UtcNow() { return FromTimePoint(std::chrono::system_clock::now()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(_ticks - LocalOffsetTicksAtLocal(_ticks)), DateTimeKind::Utc, nullptr);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(Clamp(_ticks + LocalOffsetTicksAtUtc(_ticks)), DateTimeKind::Local, nullptr);
}

std::int64_t DateTime::ToBinary() const {
    std::int64_t ticks = _ticks;
    if (_kind == DateTimeKind::Local) {
        ticks -= LocalOffsetTicksAtLocal(_ticks);
        // A local time near tick 0 can lie before it in UTC. At UTC+1, local tick 0 becomes
        // -36,000,000,000 and is stored as 2^62 minus that amount, which fits the 62 tick bits.
        if (ticks < 0) ticks += TicksCeiling;
    }
    const auto kindBits = static_cast<std::uint64_t>(_kind) << KindShift;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & TicksMask) | kindBits);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto kind = static_cast<unsigned>(bits >> KindShift);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    if (kind == 3) return std::nullopt;
    if (kind == static_cast<unsigned>(DateTimeKind::Local)) {
        // Values within a day of the ceiling are wrapped negatives, far above any real date, and
        // are unwrapped before the range check.
        if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
        if (ticks < -TicksPerDay || ticks > MaxTicks + TicksPerDay) return std::nullopt;
        // The offset is looked up at a clamped instant but added to the unclamped ticks, so
        // -36,000,000,000 at UTC+1 returns to 0. The reader's time zone applies: the instant is
        // kept, while the clock time may differ from the one saved.
        return DateTime(Clamp(ticks + LocalOffsetTicksAtUtc(Clamp(ticks))), DateTimeKind::Local, nullptr);
    }
    if (ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, static_cast<DateTimeKind>(kind), nullptr);
}

}  // namespace Engine
