#pragma once

#include <string>

namespace zentrail {

class Pilot;

/// What `pilot bench` measures. The race is a Last Man Standing with five ghosts.
struct BenchResult {
    /// From the start of the process until the home screen's first frame is drawn.
    double start_ms = 0;

    /// The slowest change to a track or back home, up to the end of the new scene's first drawn frame.
    double scene_load_ms = 0;

    /// A mean race frame without drawing, and the solver's share of it.
    double logic_us = 0;
    double physics_us = 0;

    /// A mean race frame drawn to completion, in processor time of all threads and on the wall clock.
    double draw_cpu_ms = 0;
    double draw_wall_ms = 0;
    double worst_frame_ms = 0;
    double peak_mib = 0;

    std::string ToJson() const;
};

/// Needs a pilot that has run no frame yet.
BenchResult Bench(Pilot& pilot, int track);

}  // namespace zentrail
