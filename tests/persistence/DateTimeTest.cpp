/*
 * Checks the date value that the preference mapper stores as one 64-bit number: 100 ns ticks in
 * the low 62 bits and the kind in the top two. Plain tests cover the binary form and the system
 * clock conversions, and a fixture pins the time zone for the local ones. Local values are the
 * special case, since they are written with their UTC ticks and converted back when read.
 */
#include "persistence/mapper/DateTime.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

// Kind 1 is Utc and kind 2 is Local. The second is shifted as unsigned because it lands on the
// sign bit, which makes every stored local value negative.
constexpr std::int64_t Kind1 = std::int64_t{1} << 62;
constexpr std::int64_t Kind2 = static_cast<std::int64_t>(std::uint64_t{2} << 62);

// Runs a test in a fixed time zone (central Europe, with summer time).
class CentralEuropeanTime : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = getenv("TZ")) _old = tz;
        // In this notation the offset counts westward, so CET-1 is one hour ahead of UTC. Summer
        // time runs from the last Sunday in March to the last Sunday in October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        // A variable that was not set before is removed again and not left empty; tzset then makes
        // the C library read the change.
        _old ? setenv("TZ", _old->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> _old;
};

TEST(DateTimeTest, BinaryFormHoldsTicksAndKind) {
    const auto utc = DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // This is 738885 days since 0001-01-01 at 864000000000 ticks a day.
    EXPECT_EQ(utc.Ticks(), 638396640000000000);
    EXPECT_EQ(utc.ToBinary(), 638396640000000000 | Kind1);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()), utc);

    const auto unspecified = DateTime::FromCivil(9999, 12, 31, 23, 59, 59);
    EXPECT_EQ(unspecified.ToBinary(), unspecified.Ticks());
    EXPECT_EQ(DateTime::FromBinary(unspecified.ToBinary()), unspecified);
    EXPECT_EQ(DateTime().ToBinary(), 0);
    EXPECT_EQ(DateTime::FromBinary(0), DateTime());

    // Unreadable stored numbers give an empty result, whereas impossible arguments in code throw.
    EXPECT_EQ(DateTime::FromBinary(-1), std::nullopt);                        // kind bits 3
    EXPECT_EQ(DateTime::FromBinary(Kind1 | (DateTime::MaxTicks + 1)), std::nullopt);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromCivil(2023, 2, 29), std::out_of_range);
}

TEST_F(CentralEuropeanTime, LocalValuesAreStoredWithTheirUtcTicks) {
    const auto utc = DateTime::FromCivil(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc);
    const auto local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime::FromCivil(2024, 7, 1, 12, 0, 0, DateTimeKind::Local));  // summer time: +2
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // Noon in summer is stored as 10:00 UTC plus the kind bits.
    EXPECT_EQ(local.ToBinary(), utc.Ticks() | Kind2);
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local);

    const auto winter = DateTime::FromCivil(2024, 1, 15, 8, 30, 0, DateTimeKind::Local);
    EXPECT_EQ(winter.ToBinary(), DateTime::FromCivil(2024, 1, 15, 7, 30, 0).Ticks() | Kind2);
    EXPECT_EQ(DateTime::FromBinary(winter.ToBinary()), winter);
}

TEST(DateTimeTest, SystemClockConversions) {
    using namespace std::chrono;
    const auto epoch = DateTime::FromTimePoint(system_clock::time_point(sys_days{1970y / January / 1}));
    EXPECT_EQ(epoch.Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);

    const auto instant = system_clock::time_point(sys_days{2024y / March / 5} + 13h + 7min + 9s + 1234567ns);
    const auto value = DateTime::FromTimePoint(instant);
    // 1234567 ns are 12345 whole ticks; the remaining 67 ns are lost on the way back.
    EXPECT_EQ(value.Ticks(), DateTime::FromCivil(2024, 3, 5, 13, 7, 9).Ticks() + 12345);  // whole ticks only
    EXPECT_EQ(value.ToTimePoint(), instant - 67ns);

    const auto before = system_clock::now();
    const auto now = DateTime::UtcNow();
    EXPECT_LE(DateTime::FromTimePoint(before), now);
    EXPECT_LE(now, DateTime::FromTimePoint(system_clock::now()));
}

}  // namespace
