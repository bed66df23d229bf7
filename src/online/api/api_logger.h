#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace zentrail {

/// The last 1000 lines about the server's requests, kept across runs in "apilog.txt". Each line also goes to the
/// game's log. Safe to use from any thread.
class APILogger {
public:
    static constexpr std::size_t maxLines = 1000;

    static std::filesystem::path FilePath();
    static bool FileExists();
    /// The local time, as in "[2025:3:7-9:5:12]".
    static std::string StarDate();

    static void Log(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(const std::exception& error) { LogError(error.what()); }

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Replaces the lines with those of the file.
    static void Load();
    static void Save();
};

}  // namespace zentrail
