#pragma once

#include <string>

#include "services/analytics/analytics.h"

namespace zentrail {

/// Keeps the latest events as JSON lines in a file of the data folder. Nothing leaves the machine.
class FileEventLogger : public EventLogger {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    explicit FileEventLogger(std::string file_name);

    void Record(const std::string& event, const EventParameters& parameters) override;

private:
    std::string file_name_;
    std::string lines_;
};

}  // namespace zentrail
