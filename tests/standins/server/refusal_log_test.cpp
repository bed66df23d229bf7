/*
 * Feeds refusals to the log on a clock that the tests move by hand and counts the lines that come
 * out. An address gets a few lines a minute, and what goes beyond them is summed up in one line,
 * written by the first refusal after the minute or when the log is destroyed.
 */
#include "standins/server/refusal_log.h"

#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "pilot/log_watch.h"

namespace zentrail::server {
namespace {

constexpr auto kCarReason = "The run's car is not one of the game's cars";

/// A log on a clock that moves only when told.
class RefusalLogTest : public testing::Test {
protected:
    void Refuse(std::string_view address, int times = 1) {
        for (int i = 0; i < times; ++i) refusals->Note(address, 7, kCarReason);
    }

    int LinesFrom(std::string_view address) const {
        return log.Count(fmt::format("Server: refused a run from {} for account 7 (Ann): {}", address, kCarReason));
    }

    int CountsOf(int refused, std::string_view address, std::string_view minute) const {
        return log.Count(fmt::format("Server: refused {} more runs from {} in the minute from {}; the last: {}",
                                     refused, address, minute, kCarReason));
    }

    LogWatch log{false};
    DateTime now = DateTime::From({.year = 2026, .month = 6, .day = 1, .hour = 12}, DateTime::Kind::Utc);
    // Declared last and so destroyed first: its destructor may still write counts, for which the
    // watch and the clock must be alive.
    std::optional<RefusalLog> refusals{std::in_place, [this] { return now; }, [](int) { return std::string("Ann"); }};
};

TEST_F(RefusalLogTest, WritesTheReasonTheAccountAndTheAddressOfARefusalWithEveryPeersTextEscaped) {
    RefusalLog spoiling([this] { return now; }, [](int) { return std::string("Ann\x1b[2J\u202E\n"); });
    spoiling.Note("127.0.0.3\nerror: forged", 12, "The name \\ is wrong\xff");
    // A line feed in the address comes out as a backslash and an n, so it cannot start a line of
    // its own. The lone backslash stays as it is.
    EXPECT_EQ(log.Count("Server: refused a run from 127.0.0.3\\nerror: forged for account 12 "
                        "(Ann\\u001B[2J\\u202E\\n): The name \\ is wrong\\xFF"),
              1);

    spoiling.Note(std::string(20'000, '1'), 12, std::string(20'000, 'r'));
    EXPECT_EQ(log.Count(fmt::format("{} for account 12", std::string(64, '1'))), 1);
    EXPECT_EQ(log.Count(std::string(257, 'r')), 0);
    EXPECT_EQ(log.Count(std::string(256, 'r')), 1);
}

TEST_F(RefusalLogTest, AFloodFromOneAddressIsCountedAtTheEndOfEachMinuteWhileOthersAreStillWritten) {
    Refuse("127.0.0.2", 1000);
    Refuse("127.0.0.3");
    EXPECT_EQ(LinesFrom("127.0.0.2"), RefusalLog::kLinesPerMinute);
    EXPECT_EQ(LinesFrom("127.0.0.3"), 1);
    EXPECT_EQ(log.Count("more runs"), 0);

    now = now + TimeSpan::FromSeconds(59.9);
    Refuse("127.0.0.2");
    EXPECT_EQ(log.Count("more runs"), 0);

    // The minute is over at exactly 60 s, and a refusal from another address is enough to write
    // the count. Of 1001 refusals 5 were written, which leaves 996.
    now = now + TimeSpan::FromSeconds(0.1);
    Refuse("127.0.0.3");
    EXPECT_EQ(CountsOf(996, "127.0.0.2", "2026-06-01T12:00:00.000Z"), 1);
    EXPECT_EQ(log.Count("more runs"), 1);
    EXPECT_EQ(LinesFrom("127.0.0.3"), 2);

    Refuse("127.0.0.2", 10);
    EXPECT_EQ(LinesFrom("127.0.0.2"), 2 * RefusalLog::kLinesPerMinute);
    // No later refusal comes to end this minute, so the destructor must write what is left: 10
    // less 5.
    refusals.reset();
    EXPECT_EQ(CountsOf(5, "127.0.0.2", "2026-06-01T12:01:00.000Z"), 1);
    EXPECT_EQ(log.Count("more runs"), 2);
}

TEST_F(RefusalLogTest, RefusalsFromMoreAddressesThanItTellsApartAreCountedTogether) {
    const int addresses = static_cast<int>(RefusalLog::kMostAddresses) + 50;
    // Every address is a different one: 250 gives 127.0.1.51. The last 50 find no place of their
    // own and share one allowance of 5 lines, which leaves 45 to count.
    for (int i = 0; i < addresses; ++i) Refuse(fmt::format("127.0.{}.{}", i / 200, i % 200 + 1));
    EXPECT_EQ(log.Count("Server: refused a run from"), RefusalLog::kMostAddresses + RefusalLog::kLinesPerMinute);

    now = now + TimeSpan::FromMinutes(1);
    Refuse("127.0.0.1");
    EXPECT_EQ(CountsOf(50 - RefusalLog::kLinesPerMinute, "other addresses", "2026-06-01T12:00:00.000Z"), 1);
    EXPECT_EQ(log.Count("more runs"), 1);
}

}  // namespace
}  // namespace zentrail::server
