#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

#include "content/data/track_catalog.h"
#include "online/api/api_records.h"
#include "online/ghosts/ghost_container.h"
#include "pilot/road_poses.h"

namespace zentrail {

/// A body and two wheels that roll right at 10 m/s, sampled every 0.1 s.
inline GhostData SampleGhost(int frame_count = 20, std::string player = "Ann") {
    std::vector<GhostFrame> frames;
    for (int i = 0; i < frame_count; ++i) {
        const auto x = static_cast<float>(i);
        frames.emplace_back(x * 100).states = {{{x, 2}, 0}, {{x - 2, 1}, -x * 57}, {{x + 2, 1}, -x * 57}};
    }
    return {std::move(player), 1, 2, 3, 4, static_cast<float>(frame_count) / 10, std::move(frames)};
}

/// Where a car starts on a level key such as "Level0-1" or "Level3_lms", and the x of its finish line.
inline std::pair<float, float> StartAndFinish(std::string_view level) {
    const auto& profile = Track(level[5] - '0').profile;
    if (level.ends_with("_lms")) return {0.5f, profile.Length()};
    const int section = level.back() - '0';
    return {profile.SectionStart(section) + 0.5f, profile.SectionEnd(section)};
}

/// A car sampled every 0.1 s for `seconds` from the level's start line, on its road: to its finish line at an even
/// pace if `finished`, or else at 10 m/s.
inline GhostData SampleDrive(float seconds, bool finished = true, std::string_view level = "Level0-1") {
    const auto [start, finish] = StartAndFinish(level);
    const float pace = finished ? (finish - start) / seconds : 10;
    std::vector<GhostFrame> frames;
    for (int i = 0; i <= static_cast<int>(std::lround(seconds * 10)); ++i) {
        const float x = std::min(start + pace * static_cast<float>(i) / 10, start + pace * seconds);
        frames.emplace_back(static_cast<float>(i) * 100).states = OnTheRoad(Track(level[5] - '0').profile, x);
    }
    return {"Ann", 1, 2, 3, 4, seconds, std::move(frames)};
}

/// A run that a server accepts on that level, whose ghost lasts as long as its time says.
inline APIRecords::RunData SampleRun(float runtime, bool finished = true, std::string_view level = "Level0-1") {
    APIRecords::RunData run{.platform = "Linux", .finished = finished, .car = 2, .runtime = runtime};
    run.SetBytes(PackGhost(GhostPayload(SampleDrive(runtime, finished, level))));
    return run;
}

}  // namespace zentrail
