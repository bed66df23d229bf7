/*
 * Chooses between two wordings of a message by the manager's logging mode; with no manager yet,
 * the mode counts as disabled and nothing is written.
 */
#include "services/ads/ad_log.h"

#include "services/ads/ad_manager.h"

namespace zentrail {

void LogAds(std::string_view basic, std::string_view detailed, LogLevel level) {
    const LoggingMode mode = AdManager::Instance ? AdManager::Instance->Logging() : LoggingMode::Disabled;
    const std::string_view line = mode == LoggingMode::Detailed ? detailed : basic;
    if (mode != LoggingMode::Disabled && !line.empty()) Log::Write(level, line);
}

}  // namespace zentrail
