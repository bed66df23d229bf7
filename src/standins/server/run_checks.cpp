#include "standins/server/run_checks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <vector>

#include <fmt/core.h>

#include "content/data/track_catalog.h"
#include "engine/core/error.h"
#include "engine/storage/bytes.h"
#include "engine/storage/json.h"
#include "online/ghosts/ghost_container.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/modes/online_mode_manager.h"
#include "race/modes/game_mode_manager.h"
#include "standins/server/ghost_motion.h"
#include "standins/server/run_parts.h"

namespace zentrail::server {
namespace {

/// No ghost is unpacked beyond this, whatever its time: ten minutes of samples fill 512 KiB, which no tank outlasts.
constexpr std::size_t kMostGhostBytes = 4 * 512 * 1024;

/// A sample of three parts takes 56 bytes; the player's name and the car come before them.
constexpr std::size_t kSampleBytes = 56;
constexpr std::size_t kMostHeadBytes = 1024;

/// How much the time and the recording may disagree, beyond the run-out below.
constexpr float kTimeTolerance = 1;

/// The recording goes on after the race's end until the car is at rest: after a finish up to 5 s of braking and as long
/// again before the result, after a crash 2 s, after an empty tank up to 5 s. The race's clock has stopped by then.
constexpr float kLongestRunOut = 10;

/// How early the car of a finished run may seem to stand, in seconds, and how far its body may move meanwhile, in
/// metres: samples fall between the physics steps, and a frozen car does not move at all.
constexpr float kRestTolerance = 0.5f;
constexpr float kRestDrift = 0.05f;

/// The recorder samples at the first physics step that is at least 0.1 s after the last sample, so its samples are six
/// or seven steps of 1/60 s apart, in milliseconds.
constexpr float kShortestGap = 95;
constexpr float kLongestGap = 125;

/// Metres a second that no part of a car passes between two samples. The fastest car, the supercar, upgraded in full
/// and with nitro fired as often as its button allows, tops out at 63 m/s down the slopes of the fifth track; every
/// other run stays below that.
constexpr float kFastestPace = 85;

/// How far from its track section's start line a ghost's body may begin, and how far short of the finish line it may
/// end up, in metres: the car is placed on its line and settles, and its body's middle is where it is measured.
constexpr float kStartReach = 1;
constexpr float kFinishReach = 0.5f;

/// How long before the last sample that shows the car short of the finish the race's clock may have stopped, in
/// seconds; it stops at the frame that finds the car across, up to a sample later.
constexpr float kFinishDelay = 0.25f;

/// Read apart from the game's own catalogue of tracks, which is not safe to share with the server's threads.
std::map<std::string, Course, std::less<>> GameLevels() {
    constexpr float kStartLead = 0.5f;
    static const auto tracks = [] {
        std::vector<TrackSpec> tracks;
        for (int number = 0; number < kTrackCount; ++number) {
            tracks.push_back(TrackSpec::Read(Json::LoadAsset(fmt::format("tracks/{}.json", number))));
        }
        return tracks;
    }();
    std::map<std::string, Course, std::less<>> levels;
    for (int number = 0; number < kTrackCount; ++number) {
        const TrackSpec& track = tracks[number];
        for (int section = 0; section < kSectionCount; ++section) {
            levels[GameModeManager::CreateTrackName(number, section)] = {
                &track, track.profile.SectionStart(section) + kStartLead, track.profile.SectionEnd(section),
                FastestTime(number, section)};
        }
        levels[LastManStandingManager::CreateLMSLevelName(number)] = {&track, kStartLead, track.checkpoints.back(),
                                                                      FastestTime(number, kSectionCount)};
    }
    return levels;
}

const Course* CourseOf(std::string_view level) {
    static const auto levels = GameLevels();
    const auto found = levels.find(level);
    return found != levels.end() ? &found->second : nullptr;
}

/// What the container claims to unpack to, read before anything is unpacked.
std::size_t ClaimedPayload(std::string_view container) {
    if (container.size() < sizeof(std::int32_t)) return 0;
    return static_cast<std::uint32_t>(ByteReader(container).Int());
}

/// The largest payload that the recorder makes of a race of this time, padded as the game pads it.
std::size_t MostPayload(float runtime) {
    const double samples = (runtime + kLongestRunOut + kTimeTolerance) * 1000 / kShortestGap + 1;
    const double bytes = kMostHeadBytes + samples * kSampleBytes;
    return bytes >= kMostGhostBytes ? kMostGhostBytes : std::bit_ceil(static_cast<std::size_t>(bytes));
}

std::optional<GhostData> ReadGhost(std::string_view container) {
    try {
        return RaceableGhost(container);
    } catch (const Error&) {
        return std::nullopt;
    }
}

Vec2 Body(const GhostFrame& frame) { return frame.states[0].position.xy(); }

/// Every sample has the same parts, the body first, and follows the one before at the recorder's pace.
bool IsSampledAsTheGameSamples(const GhostData& ghost) {
    const auto& frames = ghost.frames;
    const std::size_t parts = frames[0].states.size();
    const auto out_of_step = [](const GhostFrame& before, const GhostFrame& after) {
        const float gap = after.timestamp - before.timestamp;
        return !(gap >= kShortestGap && gap <= kLongestGap);
    };
    return parts > 0 && frames.size() > 1 && frames[0].timestamp >= 0 && frames[0].timestamp <= kLongestGap &&
           std::ranges::all_of(frames, [&](const GhostFrame& frame) { return frame.states.size() == parts; }) &&
           std::ranges::adjacent_find(frames, out_of_step) == frames.end();
}

bool KeepsToACarsPace(const GhostData& ghost) {
    const auto too_fast = [](const GhostFrame& before, const GhostFrame& after) {
        const float most = kFastestPace * (after.timestamp - before.timestamp) / 1000;
        for (std::size_t part = 0; part < before.states.size(); ++part) {
            if (!(Distance(before.states[part].position.xy(), after.states[part].position.xy()) <= most)) return true;
        }
        return false;
    };
    return std::ranges::adjacent_find(ghost.frames, too_fast) == ghost.frames.end();
}

/// The first sample that shows the body at the finish line; the end if none does.
auto ArrivalAt(const GhostData& ghost, float finish) {
    return std::ranges::find_if(ghost.frames, [&](const GhostFrame& frame) { return Body(frame).x >= finish; });
}

/// After a finish the car brakes, then stands as long again before the result while the recording goes on, so the
/// second half of what the recording holds beyond the race's time shows a car at rest. A time cut short moves that
/// half back into the drive.
bool StandsAfterTheFinish(const GhostData& ghost, float runtime) {
    const float recorded = ghost.frames.back().timestamp / 1000;
    const float rest_from = (runtime + recorded) / 2 + kRestTolerance;
    const Vec2 last = Body(ghost.frames.back());
    return std::ranges::all_of(ghost.frames, [&](const GhostFrame& frame) {
        return frame.timestamp / 1000 < rest_from || Distance(Body(frame), last) <= kRestDrift;
    });
}

/// The race's clock stops at the finish line, so it cannot have stopped while the car was still short of it.
bool TimeEndsAtTheFinish(const GhostData& ghost, float finish, float runtime) {
    const auto arrival = ArrivalAt(ghost, finish);
    return arrival != ghost.frames.begin() && std::prev(arrival)->timestamp / 1000 <= runtime + kFinishDelay &&
           StandsAfterTheFinish(ghost, runtime);
}

}  // namespace

bool IsSoundRuntime(float seconds) { return seconds > 0 && seconds <= kLongestRun; }

bool IsGameLevel(std::string_view level, int version) {
    return version == OnlineModeManager::currentMapVersion && CourseOf(level) != nullptr;
}

std::optional<std::string> ProblemWithRun(const APIRecords::RunData& run, std::string_view level) {
    if (!IsSoundRuntime(run.runtime)) {
        return fmt::format("The run's time must be above 0 s and at most {} s, longer than any tank lasts",
                           kLongestRun);
    }
    const Course* course = CourseOf(level);
    if (course == nullptr) return "The game has no such level";

    std::string container;
    try {
        container = run.Bytes();
    } catch (const Error&) {
        return "The run's ghost is not readable";
    }
    const std::size_t most = MostPayload(run.runtime);
    if (container.size() > most || ClaimedPayload(container) > most) {
        return "The run's ghost is larger than any that the game records in that time";
    }
    const auto ghost = ReadGhost(container);
    if (!ghost) return "The run's ghost is not readable";
    if (auto problem = ProblemWithParts(run, *ghost)) return problem;

    const float recorded = ghost->frames.back().timestamp / 1000;
    if (!(run.runtime <= recorded + kTimeTolerance && run.runtime >= recorded - kLongestRunOut - kTimeTolerance)) {
        return "The run's time does not match the length of its ghost";
    }
    if (!IsSampledAsTheGameSamples(*ghost)) return "The run's ghost is not sampled as the game records a race";
    if (!KeepsToACarsPace(*ghost)) return "The run's ghost moves faster than any car can go";
    if (std::abs(Body(ghost->frames[0]).x - course->start) > kStartReach) {
        return "The run's ghost does not start on the start line of its track section";
    }
    if (run.finished && ArrivalAt(*ghost, course->finish - kFinishReach) == ghost->frames.end()) {
        return "The run's ghost does not reach the finish of its track section";
    }
    if (run.finished && !TimeEndsAtTheFinish(*ghost, course->finish - kFinishReach, run.runtime)) {
        return "The run's time ends before its ghost reaches the finish";
    }
    return ProblemWithMotion(*ghost, *course, run.finished, run.runtime);
}

}  // namespace zentrail::server
