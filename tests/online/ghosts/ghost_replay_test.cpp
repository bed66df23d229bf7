/*
 * Records the player's car as a ghost and replays made-up ghost records, checking sample times,
 * smooth movement and the refusal of records that do not fit. The fixture enters a race before
 * each test. Replay tests hand a packed record to GhostManager, step frames through the pilot and
 * read the pose of the ghost's body.
 */
#include "online/ghosts/ghost.h"
#include "online/ghosts/ghost_manager.h"
#include "online/ghosts/ghost_recorder.h"
#include "support/race_test.h"
#include "support/sample_ghost.h"

namespace zentrail {
namespace {

class GhostReplayTest : public RaceTest {
protected:
    GhostReplayTest() { EnterRace(pilot, {}); }

    // Packs the record into bytes first, so a replay test goes through unpacking and its checks as
    // well. A refused record gives null, so only tests with an acceptable one may dereference the
    // result.
    static Ghost* Create(const GhostData& record, bool start = true) {
        APIRecords::ChampionshipObject run;
        run.data.SetBytes(PackGhost(GhostPayload(record)));
        return GhostManager::Instance->CreateGhost(run, start);
    }
};

TEST_F(GhostReplayTest, TheCarIsSampledTenTimesASecondFromItsRelease) {
    auto& recorder = *car().object().FindInParents<GhostRecorder>();
    pilot.Wait(0.2);
    recorder.StartRecording();
    pilot.Wait(0.15);
    recorder.StopRecording();
    pilot.Wait(1);

    const GhostData record = GhostManager::FromBinary(*recorder.ToBinary()).value();
    // What the game uploads or keeps reads whole by the server's strict rules too.
    for (const auto& written : {*recorder.ToBinary(), *recorder.SaveRecording("Best")})
        EXPECT_EQ(GhostPayload(RaceableGhost(written)), GhostPayload(record));
    // Time counts from the car's release, not from StartRecording: 0.2 s of waiting plus 0.15 s of
    // recording gives a duration of 0.35 s, with samples at 0, 100, 200 and 300 ms.
    ASSERT_EQ(record.frames.size(), 4U);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(record.frames[i].timestamp, 100 * i, 0.01);
    EXPECT_EQ(record.frames[0].states.size(), 3U);
    EXPECT_NEAR(record.duration, 0.35, 0.02);
    EXPECT_EQ(record.player, Prefs::GetString(keys::kUserName));
}

TEST_F(GhostReplayTest, AGhostWaitsAtItsFirstSampleGlidesThroughTheRestAndStaysAtTheEnd) {
    GhostData record = SampleGhost();
    for (GhostFrame& frame : record.frames) frame.states[0].position.x += 100;
    Ghost& ghost = *Create(record, false);
    const auto x = [&] { return ghost.Body().Position().x; };
    pilot.Wait(1);
    EXPECT_NEAR(x(), 100, 1e-3);

    ghost.StartReplay();
    pilot.Wait(0.5);
    // In slow motion a frame lasts 0.05 / 60 s, so at 10 units per second the ghost moves about
    // 0.0083 units. One that jumped from sample to sample would stand still in some frames and
    // fail.
    Time::SetScale(0.05f);
    for (int frame = 0; frame < 50; ++frame) {
        const float before = x();
        pilot.Frame();
        ASSERT_NEAR(x() - before, 10 * 0.05 / 60, 1e-3);
    }
    Time::SetScale(1);
    pilot.Wait(3);
    EXPECT_NEAR(x(), ghost.LastFramePosition().x, 0.2);
}

TEST_F(GhostReplayTest, OddRecordsFromOtherPlayersNeverGiveAPoseThatIsNotANumber) {
    const std::function<void(GhostFrame&)> spoilers[] = {
        [](GhostFrame& frame) { frame.timestamp = 0; },
        [](GhostFrame& frame) { frame.timestamp = -frame.timestamp; },
        [](GhostFrame& frame) { frame.states[0].position = {}; },
        [](GhostFrame& frame) {
            // Positions 6e38 apart exceed the largest float, about 3.4e38, so a plain subtraction
            // between two samples would give infinity.
            frame.states[0].position = {frame.timestamp == 100 ? 3e38f : -3e38f, 3e38f};
        },
    };
    for (const auto& spoil : spoilers) {
        GhostData record = SampleGhost(4);
        std::ranges::for_each(record.frames, spoil);
        const Ghost& ghost = *Create(record);
        for (int frame = 0; frame < 30; ++frame) {
            pilot.Frame();
            const Vec3 position = ghost.Body().Position();
            ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
        }
    }
    // Records with no frame or a single one still make a ghost, which lasts 0 s.
    for (const int frame_count : {0, 1}) EXPECT_EQ(Create(SampleGhost(frame_count))->LastFrameTime(), 0);
    pilot.Wait(0.5);
}

TEST_F(GhostReplayTest, ARecordThatDoesNotFitLeavesNoCarBehind) {
    GhostData newer = SampleGhost();
    newer.version = 3;
    EXPECT_EQ(Create(newer), nullptr);

    GhostData unknown_car = SampleGhost();
    unknown_car.car = 77;
    EXPECT_EQ(Create(unknown_car), nullptr);
    EXPECT_TRUE(pilot.log.TakeErrors("Car index out of range: 77"));

    GhostData one_wheel_short = SampleGhost();
    one_wheel_short.frames.back().states.pop_back();
    EXPECT_EQ(Create(one_wheel_short), nullptr);
    EXPECT_TRUE(pilot.log.TakeErrors("too few parts"));

    pilot.Frame();
    EXPECT_THAT(*Ghost::ghosts, testing::IsEmpty());
}

}  // namespace
}  // namespace zentrail
