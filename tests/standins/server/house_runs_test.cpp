#include "standins/server/house_runs.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "standins/server/run_checks.h"

namespace zentrail::server {
namespace {

using R = APIRecords;

/// The body of the request by which the game would upload this run, as the server reads it.
R::RunData AsUploaded(const HouseRun& run) { return R::FromJson<R::RunData>(R::ToJson(run.AsUpload())); }

/// Uploaded again as a player would, each house run that the build ships is kept.
TEST(ShippedHouseRunsTest, EveryRunPassesTheChecksOfAPlayersRun) {
    const std::vector<HouseRun> runs = HouseRuns(ShippedHouseRuns()).ReadAll();
    ASSERT_THAT(runs, testing::Not(testing::IsEmpty()));

    std::vector<std::string> refusals;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const HouseRun& run = runs[index];
        std::optional<std::string> problem;
        if (!IsGameLevel(run.level, run.version)) {
            problem = "The game has no such level key and version";
        } else {
            problem = ProblemWithRun(AsUploaded(run), run.level);
        }
        if (problem) {
            refusals.push_back(fmt::format("run {} on {} by {} in car {} ({}, {:.2f} s): {}", index, run.level,
                                           run.driver, run.car, run.finished ? "finished" : "not finished", run.runtime,
                                           *problem));
        }
    }
    EXPECT_THAT(refusals, testing::IsEmpty()) << refusals.size() << " of " << runs.size() << " refused:\n"
                                              << fmt::format("{}", fmt::join(refusals, "\n"));
}

}  // namespace
}  // namespace zentrail::server
