#include "engine/core/date_time.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

#include "engine/platform/platform.h"

namespace zentrail {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day CalendarDay(const DateTime::Fields& fields) {
    return chrono::year(fields.year) / fields.month / fields.day;
}

bool IsValid(const DateTime::Fields& fields) {
    const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
    return fields.year >= 1 && CalendarDay(fields).ok() && below(fields.hour, 24) && below(fields.minute, 60) &&
           below(fields.second, 60);
}

/// How far the local clock is ahead of UTC at an instant.
TimeSpan ZoneOffset(std::int64_t utc_ticks) {
    const std::time_t seconds = (utc_ticks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

/// Takes a leading ".123" off `text`.
TimeSpan TakeFraction(std::string_view& text) {
    TimeSpan fraction;
    if (!text.starts_with('.')) return fraction;
    text.remove_prefix(1);
    for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10;
         !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) != 0; unit /= 10) {
        fraction.ticks += (text.front() - '0') * unit;
        text.remove_prefix(1);
    }
    return fraction;
}

/// Reads "+02:00" or "-05:30".
std::optional<TimeSpan> ParseOffset(const std::string& text) {
    unsigned hours = 0;
    unsigned minutes = 0;
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    if (std::sscanf(text.c_str() + 1, "%2u:%2u", &hours, &minutes) != 2 || hours > 14 || minutes > 59) {
        return std::nullopt;
    }
    return TimeSpan::FromMinutes((hours * 60 + minutes) * (text[0] == '-' ? -1.0 : 1.0));
}

}  // namespace

std::string TimeSpan::ToString() const {
    if (ticks < 0) return "-" + TimeSpan{-ticks}.ToString();
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    return Days() > 0 ? fmt::format("{}.{}", Days(), clock) : clock;
}

DateTime DateTime::From(const Fields& fields, Kind kind) {
    const std::int64_t days = chrono::sys_days(CalendarDay(fields)).time_since_epoch().count();
    const std::int64_t seconds = (fields.hour * 60 + fields.minute) * 60 + fields.second;
    return {kUnixEpochTicks + days * TimeSpan::kTicksPerDay + seconds * TimeSpan::kTicksPerSecond, kind};
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }
DateTime DateTime::UtcNow() { return Platform::Current().UtcNow(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Fields f;
    int length = 0;
    const int matched = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &f.year, &f.month, &f.day,
                                    &f.hour, &f.minute, &f.second, &length);
    if (matched != 6 || !IsValid(f)) return std::nullopt;

    text.remove_prefix(length);
    const DateTime time = From(f) + TakeFraction(text);
    if (text.empty()) return time;
    if (text == "Z") return DateTime{time.ticks, Kind::Utc};
    const std::optional<TimeSpan> offset = ParseOffset(std::string(text));
    if (!offset) return std::nullopt;
    return (time - *offset).ToLocal();
}

DateTime::Fields DateTime::Split() const {
    const chrono::days days((Date().ticks - kUnixEpochTicks) / TimeSpan::kTicksPerDay);
    const chrono::year_month_day day{chrono::sys_days(days)};
    const TimeSpan time = *this - Date();
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = time.Hours(),
            .minute = time.Minutes(),
            .second = time.Seconds()};
}

DateTime DateTime::ToLocal() const {
    return kind == Kind::Local ? *this : DateTime{ticks + ZoneOffset(ticks).ticks, Kind::Local};
}

DateTime DateTime::ToUtc() const {
    if (kind == Kind::Utc) return *this;
    // The offset belongs to the instant being sought, so a first guess at that instant settles it.
    const std::int64_t guess = ticks - ZoneOffset(ticks).ticks;
    return {ticks - ZoneOffset(guess).ticks, Kind::Utc};
}

std::string DateTime::ToString() const {
    const Fields f = Split();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}", f.year, f.month, f.day, f.hour, f.minute,
                       f.second, TimeSpan{ticks}.Milliseconds(), kind == Kind::Utc ? "Z" : "");
}

}  // namespace zentrail
