/*
 * Chooses opponents and a target time from run summaries. DrawOpponents sorts the runs best first,
 * cuts one contiguous band out of that order by category and samples from it, while TargetTime
 * ranks finished runs by likeness to the request. Both take their runs by value, so sorting and
 * erasing leave the caller's list alone.
 */
#include "standins/server/matchmaking.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "online/api/upload_policy.h"

namespace zentrail::server {
namespace {

constexpr std::size_t kSimilarRuns = 3;

bool IsBetter(const RunSummary& run, const RunSummary& other) {
    return Beats({"", run.runtime, run.finished}, {"", other.runtime, other.finished});
}

// A third is rounded up, so 10 runs give a band of 4. For kFastest the 0 leaves the size to the
// caller's `count`.
std::size_t BandSize(Category category, std::size_t field) {
    if (category == Category::kAny) return field;
    return category == Category::kFastest ? 0 : (field + 2) / 3;
}

/// How many of the `others`, the runs outside the band, are better than it.
std::size_t BandStart(Category category, std::size_t others) {
    if (category == Category::kSlower) return others;
    return category == Category::kMiddle ? others / 2 : 0;
}

/// In engine levels. Cars are numbered roughly from slow to fast, and control matters less than the engine.
double Difference(const RunSummary& run, const APIRecords::GetTimeTrialRequest& request) {
    const auto gap = [](double a, double b) { return std::abs(a - b); };
    return 4 * gap(run.car, request.car) + gap(run.engine, request.engine) + gap(run.control, request.control) / 4;
}

}  // namespace

std::optional<Category> CategoryNamed(std::string_view name) {
    if (name == "easy") return Category::kSlower;
    if (name == "normal") return Category::kMiddle;
    if (name == "hard") return Category::kFaster;
    if (name == "insane") return Category::kFastest;
    if (name == "random") return Category::kAny;
    return std::nullopt;
}

std::vector<RunSummary> DrawOpponents(std::vector<RunSummary> runs, Category category, std::size_t count,
                                      std::mt19937& random) {
    std::ranges::stable_sort(runs, IsBetter);
    count = std::min(count, runs.size());
    // As `count` is already capped at the number of runs, the band never outgrows the field and
    // the subtraction below cannot wrap. With 10 runs and a count of 2, kMiddle skips 3 of the 6
    // others and takes indexes 3 to 6.
    const auto size = std::max(count, BandSize(category, runs.size()));
    const auto band = std::span(runs).subspan(BandStart(category, runs.size() - size), size);

    std::vector<RunSummary> drawn;
    std::ranges::sample(band, std::back_inserter(drawn), static_cast<std::ptrdiff_t>(count), random);
    return drawn;
}

std::optional<float> TargetTime(std::vector<RunSummary> runs, const APIRecords::GetTimeTrialRequest& request) {
    std::erase_if(runs, [](const RunSummary& run) { return !run.finished; });
    if (runs.empty()) return std::nullopt;

    const auto difference = [&](const RunSummary& run) { return Difference(run, request); };
    std::ranges::sort(runs, {}, difference);
    // Runs that tie with the third closest stay: differences of 1, 2, 5, 5 and 9 keep four runs,
    // and the time returned is then the third fastest.
    const double furthest = difference(runs[std::min(kSimilarRuns, runs.size()) - 1]);
    std::erase_if(runs, [&](const RunSummary& run) { return difference(run) > furthest; });

    std::ranges::sort(runs, {}, &RunSummary::runtime);
    return runs[runs.size() / 2].runtime;
}

}  // namespace zentrail::server
