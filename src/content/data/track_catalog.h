#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/data/track_profile.h"

namespace zentrail {

/// The tracks of the map, numbered from 0; the tutorial is not among them.
constexpr int kTrackCount = 8;
constexpr int kCheckpointCount = 4;

/// One track, as its file under assets/tracks describes it.
struct TrackSpec {
    /// A board beside the road.
    struct Sign {
        float x = 0;
        std::string picture;
    };

    std::string name;

    /// Names a file under assets/landscapes and a folder under assets/art/landscapes.
    std::string landscape;

    int coin_price = 0;
    int bar_price = 0;
    int min_level = 1;

    /// Taken from a tank of 100 at every fuel tick: 0.35 lasts 63 s, and from about 0.55 every can counts.
    float fuel_per_tick = 0;

    /// Of the ground: 1 on grass, 0.5 on snow.
    float friction = 1;

    /// Metres a second squared: 18 on earth.
    float gravity = 0;

    TrackProfile profile;

    /// The x of each checkpoint; the last one is the end of the track.
    std::array<float, kCheckpointCount> checkpoints{};

    std::vector<Sign> signs;

    /// The x from which no jump starts a lesson; only the tutorial has one.
    std::optional<float> lessons_end;

    static TrackSpec Read(const Json& json);

    /// A 16:9 picture for the menus.
    std::string Preview() const;
};

/// The track of that number, or of the tutorial's; its file is read on first use.
const TrackSpec& Track(int number);

}  // namespace zentrail
