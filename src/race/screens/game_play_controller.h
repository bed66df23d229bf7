#pragma once

#include "engine/core/static.h"

namespace zentrail {

/// How far the present race has come, and whether that is a record.
class game_play_controller {
public:
    /// The x of the track's third star marker.
    static inline Static<float> map_distance;
    static inline Static<bool> is_new_record;

    static void ResetData(float track_length);

    /// Stores the distance if it beats the track's best, which makes the race a record.
    static void save_best_distance();

    /// In whole metres; 0 without a car.
    static int Distance();

    /// The share of `map_distance` that was driven: never below 0, but above 1 beyond the third star.
    static float percent_complete();
};

}  // namespace zentrail
