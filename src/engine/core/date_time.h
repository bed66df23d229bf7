#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentrail {

/// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromMilliseconds(std::int64_t count) { return {count * kTicksPerMillisecond}; }
    static constexpr TimeSpan FromSeconds(double count) { return {static_cast<std::int64_t>(count * kTicksPerSecond)}; }
    static constexpr TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
    static constexpr TimeSpan FromHours(double count) { return FromSeconds(count * 3600); }

    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }

    /// As in "1.02:03:04"; the days are left out when there are none.
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// A calendar date and time of day, in ticks since 0001-01-01 00:00. Comparing and subtracting ignore `kind`.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    static constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;

    /// The last instant of the year 9999.
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static DateTime From(const Fields& fields, Kind kind = Kind::Unspecified);

    /// The platform's present instant, on the local clock or in UTC.
    static DateTime Now();
    static DateTime UtcNow();

    /// Reads ISO 8601: "Z" gives UTC, an offset gives local time, and neither leaves the kind unspecified.
    static std::optional<DateTime> Parse(std::string_view text);

    Fields Split() const;

    /// The midnight with which this day began.
    constexpr DateTime Date() const { return {ticks - ticks % TimeSpan::kTicksPerDay, kind}; }

    /// The same instant in the device's time zone; an unspecified time is taken as UTC.
    DateTime ToLocal() const;

    /// The same instant in UTC; an unspecified time is taken as local.
    DateTime ToUtc() const;

    /// ISO 8601 to the millisecond, with a "Z" for UTC.
    std::string ToString() const;

    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks, kind}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks, kind}; }
    constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

}  // namespace zentrail
