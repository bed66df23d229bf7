#pragma once

#include <algorithm>
#include <cmath>

#include "online/api/api_records.h"
#include "online/ghosts/ghost_container.h"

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

/// A run that a server accepts, whose ghost lasts as long as its time says.
inline APIRecords::RunData SampleRun(float runtime, bool finished = true) {
    APIRecords::RunData run{.platform = "Linux", .finished = finished, .car = 2, .runtime = runtime};
    const int frames = std::isfinite(runtime) ? std::clamp(static_cast<int>(runtime * 10), 0, 100'000) + 1 : 1;
    run.SetBytes(PackGhost(GhostPayload(SampleGhost(frames))));
    return run;
}

}  // namespace zentrail
