#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace zentrail {

/// A make-believe machine whose calendar moves only when told to, for runs that must repeat exactly.
class SimulatedPlatform : public Platform {
public:
    std::uint64_t seed = 1;
    DeviceFacts device{.id = "simulated-device", .maker = "Nobody", .model = "Simulation"};
    bool online = true;
    std::vector<std::string> opened_urls;

    void AdvanceCalendar(TimeSpan span) { utc_ticks_ += span.ticks; }

    DateTime UtcNow() const override { return {utc_ticks_, DateTime::Kind::Utc}; }
    std::uint64_t RandomSeed() const override { return seed; }
    const DeviceFacts& Device() const override { return device; }
    bool IsOnline() const override { return online; }
    void OpenUrl(const std::string& url) override { opened_urls.push_back(url); }

private:
    std::atomic<std::int64_t> utc_ticks_ = DateTime::From({.year = 2026, .month = 6, .day = 1, .hour = 12}).ticks;
};

}  // namespace zentrail
