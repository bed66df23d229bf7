/*
 * Holds the log in memory, read once at construction, and writes all of it back at each event.
 */
#include "standins/analytics/file_event_logger.h"

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace zentrail {

FileEventLogger::FileEventLogger(std::string file_name) : file_name_(std::move(file_name)) {
    try {
        if (DataFolder::Exists(file_name_)) lines_ = DataFolder::Read(file_name_);
    } catch (const Error& error) {
        SetAside(DataFolder::Path(file_name_), error.what());
    }
    // A last line cut short must not run into the next event.
    if (!lines_.empty() && !lines_.ends_with('\n')) lines_ += '\n';
}

void FileEventLogger::Record(const std::string& event, const EventParameters& parameters) {
    nlohmann::ordered_json line{{"time", DateTime::UtcNow().ToString()}, {"event", event}};
    for (const auto& [name, value] : parameters) line["parameters"][name] = value;
    // Text that is not valid UTF-8 would otherwise make `dump` throw.
    lines_ += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // Cuts after the first line end within the last 32,768 bytes, so only whole lines stay and not
    // every later event needs a cut.
    if (lines_.size() > kMaxBytes) lines_.erase(0, lines_.find('\n', lines_.size() - kMaxBytes / 2) + 1);
    DataFolder::Write(file_name_, lines_);
}

}  // namespace zentrail
