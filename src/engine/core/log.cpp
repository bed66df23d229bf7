#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace zentrail {
namespace {

void PrintLine(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

std::mutex sink_mutex;
Log::Sink current_sink = PrintLine;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(sink_mutex);
    current_sink(level, line);
}

Log::Sink Log::Redirect(Sink sink) {
    const std::lock_guard lock(sink_mutex);
    return std::exchange(current_sink, std::move(sink));
}

}  // namespace zentrail
