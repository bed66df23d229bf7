/*
 * Checks how opponents are drawn from a field of runs for a category, and which target time the
 * finished runs of similar cars give. Both tests use hand-made fields, and the random source has a
 * fixed seed, so that a failure repeats.
 */
#include "standins/server/matchmaking.h"

#include <set>

#include <gtest/gtest.h>

namespace zentrail::server {
namespace {

TEST(Matchmaking, DrawsEachCategoryFromItsPartOfTheField) {
    // Ids are ranks. The shortest run of all crashed, and so comes last.
    std::vector<RunSummary> field{{.id = 9, .finished = false, .runtime = 5}};
    for (int rank = 8; rank >= 1; --rank) field.push_back({.id = rank, .finished = true, .runtime = 30.0f + rank});

    const struct {
        const char* name;
        std::size_t count;
        std::set<int> ranks;
    } cases[] = {
        {"easy", 2, {7, 8, 9}}, {"normal", 2, {4, 5, 6}},     {"hard", 2, {1, 2, 3}},
        {"insane", 2, {1, 2}},  {"easy", 5, {5, 6, 7, 8, 9}}, {"random", 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    std::mt19937 random(1);
    for (const auto& [name, count, ranks] : cases) {
        std::set<int> seen;
        // Two runs a draw would not show a category's reach, so fifty draws are gathered: an id
        // never drawn or one from outside the part fails the comparison.
        for (int draw = 0; draw < 50; ++draw) {
            const auto drawn = DrawOpponents(field, CategoryNamed(name).value(), count, random);
            ASSERT_EQ(drawn.size(), count);
            for (const auto& run : drawn) seen.insert(run.id);
        }
        EXPECT_EQ(seen, ranks) << name;
    }
    EXPECT_EQ(DrawOpponents(field, Category::kMiddle, 12, random).size(), 9u);
}

TEST(Matchmaking, TargetComesFromFinishedRunsOfSimilarCars) {
    const std::vector<RunSummary> field = {
        {0, true, 0, 0, 0, 50},  {0, true, 0, 1, 0, 44},   {0, true, 0, 2, 2, 47},   {0, false, 0, 0, 0, 3},
        {0, true, 5, 18, 9, 30}, {0, true, 5, 19, 19, 26}, {0, true, 6, 15, 15, 28},
    };
    // The finished runs of car 0 took 44, 47 and 50; the unfinished one of 3 must not count.
    EXPECT_EQ(TargetTime(field, {.car = 0, .engine = 1, .control = 0}), 47);
    EXPECT_EQ(TargetTime(field, {.car = 6, .engine = 19, .control = 10}), 28);
    EXPECT_FALSE(TargetTime({field[3]}, {}));
}

}  // namespace
}  // namespace zentrail::server
