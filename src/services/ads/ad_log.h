#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace zentrail {

enum class LoggingMode { Disabled, Basic, Detailed };

/// Writes the line that the mediation's logging mode asks for; an empty one is left out.
void LogAds(std::string_view basic, std::string_view detailed, LogLevel level = LogLevel::Info);

inline void LogAds(std::string_view in_both_modes) { LogAds(in_both_modes, in_both_modes); }

template <class... Args>
void LogAdDetail(fmt::format_string<Args...> format, Args&&... args) {
    LogAds("", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogAdFault(fmt::format_string<Args...> format, Args&&... args) {
    LogAds("", fmt::format(format, std::forward<Args>(args)...), LogLevel::Error);
}

}  // namespace zentrail
