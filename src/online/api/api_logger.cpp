/*
 * Keeps the request log in memory and moves it to and from its file as a whole. Append and
 * FileText fetch the lines through LoadedLines, which reads the file on first use, and Save writes
 * out what FileText joined. One mutex guards the lines.
 */
#include "online/api/api_logger.h"

#include <deque>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/storage/data_folder.h"

namespace zentrail {
namespace {

using Lines = std::deque<std::string>;

// Not recursive: Append, FileText and Load take it, and the helpers they call must not.
std::mutex logs_mutex;
Static<std::optional<Lines>> currentLogs;

Lines ReadLines() {
    // A missing file is an empty log, not a failure, so lines can be added at once.
    if (!APILogger::FileExists()) return {};
    Log::Info("Loading log file: {}", APILogger::FilePath().string());
    std::istringstream text(DataFolder::Read(APILogger::FilePath()));
    Lines lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

void Reload() {
    try {
        // If reading throws, nothing is assigned: lines loaded earlier stay, and without any the
        // next use tries again.
        currentLogs = ReadLines();
    } catch (const Error& error) {
        Log::Error("Failed to load log file: {}", error.what());
    }
}

/// Empty while the file cannot be read.
std::optional<Lines>& LoadedLines() {
    if (!*currentLogs) Reload();
    return currentLogs;
}

void Append(LogLevel level, std::string_view text) {
    const std::lock_guard lock(logs_mutex);
    auto& lines = LoadedLines();
    Log::Write(level, text);
    // The game's log has the text by now, even if the file cannot be read.
    if (!lines) return;
    lines->push_back(fmt::format("{} {}", APILogger::StarDate(), text));
    if (lines->size() > APILogger::maxLines) lines->pop_front();
}

std::optional<std::string> FileText() {
    const std::lock_guard lock(logs_mutex);
    const auto& lines = LoadedLines();
    if (!lines) return std::nullopt;
    std::string text;
    for (const auto& line : *lines) text.append(line).push_back('\n');
    return text;
}

}  // namespace

std::filesystem::path APILogger::FilePath() { return DataFolder::Path("apilog.txt"); }
bool APILogger::FileExists() { return DataFolder::Exists(FilePath()); }

std::string APILogger::StarDate() {
    const auto [year, month, day, hour, minute, second] = DateTime::Now().Split();
    return fmt::format("[{}:{}:{}-{}:{}:{}]", year, month, day, hour, minute, second);
}

void APILogger::Log(std::string_view text) { Append(LogLevel::Info, text); }
void APILogger::LogError(std::string_view text) { Append(LogLevel::Error, text); }

void APILogger::Load() {
    const std::lock_guard lock(logs_mutex);
    Reload();
}

void APILogger::Save() {
    zentrail::Log::Info("Saving log file: {}", FilePath().string());
    // Without loaded lines nothing is written, so a file that could not be read is not overwritten
    // by an empty log.
    if (auto text = FileText()) DataFolder::Write(FilePath(), std::move(*text), "Failed to save log file:");
}

}  // namespace zentrail
