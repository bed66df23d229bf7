#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace zentrail {

/// Listens to the log for as long as it lives, and keeps the error lines until someone owns up to them.
class LogWatch {
public:
    /// With `echo` the lines also go where they went before.
    explicit LogWatch(bool echo);
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    /// How many of the recent lines, of any level, contain `text`.
    int Count(std::string_view text) const;

    /// Accepts the error lines so far that contain `text` as expected, and returns how many there were.
    int TakeErrors(std::string_view text);
    std::vector<std::string> UnexpectedErrors() const;

private:
    void Record(LogLevel level, std::string_view line);

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    Log::Sink previous_;
};

}  // namespace zentrail
