#include "pilot/log_watch.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace zentrail {
namespace {

constexpr int kRecentLines = 10'000;

}  // namespace

LogWatch::LogWatch(bool echo) {
    previous_ = Log::Redirect([this, echo](LogLevel level, std::string_view line) {
        Record(level, line);
        if (echo) previous_(level, line);
    });
}

LogWatch::~LogWatch() { Log::Redirect(previous_); }

void LogWatch::Record(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    if (std::ssize(lines_) == 2 * kRecentLines) lines_.erase(lines_.begin(), lines_.begin() + kRecentLines);
    lines_.emplace_back(line);
    if (level == LogLevel::Error) errors_.emplace_back(line);
}

int LogWatch::Count(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count_if(lines_, [&](const auto& line) { return Contains(line, text); }));
}

int LogWatch::TakeErrors(std::string_view text) {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::erase_if(errors_, [&](const auto& line) { return Contains(line, text); }));
}

std::vector<std::string> LogWatch::UnexpectedErrors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

}  // namespace zentrail
