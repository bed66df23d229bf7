#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace zentrail {

enum class LogLevel { Info, Warning, Error };

/// The game's log: plain lines on standard error. Safe to use from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);

    /// Sends all further lines to `sink`, one at a time, and returns the sink that had them so far.
    static Sink Redirect(Sink sink);
};

}  // namespace zentrail
