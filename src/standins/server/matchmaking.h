#pragma once

#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "online/api/api_records.h"

namespace zentrail::server {

/// A stored run without its recording; `id` leads back to it in the collection that it came from.
struct RunSummary {
    int id = 0;
    bool finished = false;
    int car = 0;
    int engine = 0;
    int control = 0;
    float runtime = 0;
};

/// The part of the field that opponents are drawn from: one of its thirds, its very top, or all of it.
enum class Category { kSlower, kMiddle, kFaster, kFastest, kAny };

/// The category for a difficulty name such as "easy" or "random".
std::optional<Category> CategoryNamed(std::string_view name);

/// Draws `count` runs, or all if there are fewer. A part of the field that is too small grows into its neighbours.
std::vector<RunSummary> DrawOpponents(std::vector<RunSummary> runs, Category category, std::size_t count,
                                      std::mt19937& random);

/// The median time of the finished runs whose car and levels come closest to the request's.
std::optional<float> TargetTime(std::vector<RunSummary> runs, const APIRecords::GetTimeTrialRequest& request);

}  // namespace zentrail::server
