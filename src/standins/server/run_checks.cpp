#include "standins/server/run_checks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "content/data/track_catalog.h"
#include "engine/core/error.h"
#include "engine/storage/bytes.h"
#include "online/ghosts/ghost_container.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/modes/online_mode_manager.h"
#include "race/modes/game_mode_manager.h"

namespace zentrail::server {
namespace {

/// The recorder takes ten samples a second of three parts, 560 bytes; ten minutes fill a 512 KiB payload, which no
/// tank outlasts. Four times that leaves room, and keeps a ghost that unpacks to megabytes from every opponent list.
constexpr std::size_t kMostGhostBytes = 4 * 512 * 1024;

/// How much the time and the recording may disagree, beyond the run-out below.
constexpr float kTimeTolerance = 1;

/// The recording goes on after the race's end until the car is at rest: after a finish up to 5 s of braking and as long
/// again before the result, after a crash 2 s, after an empty tank up to 5 s. The race's clock has stopped by then.
constexpr float kLongestRunOut = 10;

/// How early the car of a finished run may seem to stand, in seconds, and how far its body may move meanwhile, in
/// metres: samples fall between the physics steps, and a frozen car does not move at all.
constexpr float kRestTolerance = 0.5f;
constexpr float kRestDrift = 0.05f;

std::set<std::string, std::less<>> GameLevels() {
    std::set<std::string, std::less<>> levels;
    for (int track = 0; track < kTrackCount; ++track) {
        for (int section = 0; section < kSectionCount; ++section) {
            levels.insert(GameModeManager::CreateTrackName(track, section));
        }
        levels.insert(LastManStandingManager::CreateLMSLevelName(track));
    }
    return levels;
}

/// What the container claims to unpack to, read before anything is unpacked.
std::size_t ClaimedPayload(std::string_view container) {
    if (container.size() < sizeof(std::int32_t)) return 0;
    return static_cast<std::uint32_t>(ByteReader(container).Int());
}

std::optional<GhostData> ReadGhost(std::string_view container) {
    try {
        return RaceableGhost(container);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// After a finish the car brakes, then stands as long again before the result while the recording goes on, so the
/// second half of what the recording holds beyond the race's time shows a car at rest. A time cut short moves that
/// half back into the drive.
bool StandsAfterTheFinish(const GhostData& ghost, float runtime) {
    const float recorded = ghost.frames.back().timestamp / 1000;
    const float rest_from = (runtime + recorded) / 2 + kRestTolerance;
    const auto body = [](const GhostFrame& frame) {
        return frame.states.empty() ? std::nullopt : std::optional(frame.states[0].position.xy());
    };
    const auto last = body(ghost.frames.back());
    return last && std::ranges::all_of(ghost.frames, [&](const GhostFrame& frame) {
               const auto here = body(frame);
               return frame.timestamp / 1000 < rest_from || (here && Distance(*here, *last) <= kRestDrift);
           });
}

}  // namespace

bool IsSoundRuntime(float seconds) { return seconds > 0 && seconds <= kLongestRun; }

bool IsGameLevel(std::string_view level, int version) {
    static const auto levels = GameLevels();
    return version == OnlineModeManager::currentMapVersion && levels.contains(level);
}

std::optional<std::string> ProblemWithRun(const APIRecords::RunData& run) {
    if (!IsSoundRuntime(run.runtime)) return "The run's time must be above 0 s and at most a day";

    std::string container;
    try {
        container = run.Bytes();
    } catch (const Error&) {
        return "The run's ghost is not readable";
    }
    if (container.size() > kMostGhostBytes || ClaimedPayload(container) > kMostGhostBytes) {
        return "The run's ghost is larger than any that the game records";
    }
    const auto ghost = ReadGhost(container);
    if (!ghost) return "The run's ghost is not readable";

    const float recorded = ghost->frames.back().timestamp / 1000;
    if (!(run.runtime <= recorded + kTimeTolerance && run.runtime >= recorded - kLongestRunOut - kTimeTolerance)) {
        return "The run's time does not match the length of its ghost";
    }
    if (run.finished && !StandsAfterTheFinish(*ghost, run.runtime)) {
        return "The run's time ends before its ghost reaches the finish";
    }
    return std::nullopt;
}

}  // namespace zentrail::server
