#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/storage/data_folder.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

class EnduranceTest : public RaceTest {
protected:
    /// Runs races that end in a crash, and returns the bytes in use at the last result.
    double BytesAfterRaces(int count) {
        for (int race = 0; race < count; ++race) {
            EnterRace(pilot, {.track = 6, .level = 10});
            DriveRace(pilot, Driver(DriveStyle::Gas));
            pilot.Wait(6);
        }
        pilot.WaitForRequests();
        DataFolder::Flush();
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    }
};

TEST_F(EnduranceTest, RacesInARowLeaveNothingBehind) {
    const double warm = BytesAfterRaces(4);
    if (warm == 0) GTEST_SKIP() << "a sanitizer has replaced the allocator";
    // A race's scene takes megabytes, and its recording alone tens of kilobytes.
    EXPECT_LT(BytesAfterRaces(12) - warm, 150'000);
}

}  // namespace
}  // namespace zentrail
