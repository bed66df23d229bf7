#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/bytes.h"

namespace zentrail {

/// The poses of a car's recorded parts at one instant, the body first.
struct GhostFrame {
    /// A world position and an angle about the z axis, from 0 up to 360 degrees.
    struct State {
        State() = default;
        State(Vec3 world_position, float degrees);

        Vec3 position;
        float rotation = 0;
    };

    explicit GhostFrame(float milliseconds) : timestamp(milliseconds) {}

    /// Milliseconds since the recording started.
    float timestamp;
    std::vector<State> states;
};

/// A recorded run: who drove which car on which track, for how many seconds, and its frames, oldest first.
struct GhostData {
    static constexpr int currentGlobalVersion = 2;

    GhostData() = default;
    GhostData(std::string player_name, int level_number, int car_index, int paint_index, int wheel_index, float seconds,
              std::vector<GhostFrame> recorded_frames);

    void Serialize(ByteWriter& stream) const;
    /// As Read, but an error is only logged.
    void Deserialize(ByteReader& stream);
    /// As Read, but data that ends early only cuts the record short, which is logged; other bad fields still throw.
    void ReadUpToTheEnd(ByteReader& stream);
    /// Of a newer version only the version is read. Throws Error at the first bad field and keeps what came before.
    void Read(ByteReader& stream);

    std::string player;
    int level = 0;
    int car = 0;
    int paint = 0;
    int wheel = 0;
    float duration = 0;
    std::vector<GhostFrame> frames;
    int version = 0;
};

}  // namespace zentrail
