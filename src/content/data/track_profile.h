#pragma once

#include <array>
#include <vector>

#include "content/data/track_feature.h"
#include "engine/core/math.h"

namespace zentrail {

constexpr int kSectionCount = 3;

/// The lie of a track's ground: three sections from the start line at (0, 0), with level ground before and after.
class TrackProfile {
public:
    using Sections = std::array<std::vector<TrackFeature>, kSectionCount>;

    /// A rope bridge over a gorge, from bank to bank.
    struct Bridge {
        Vec2 from;
        Vec2 to;
        float depth = 0;

        bool Spans(float x) const { return x > from.x && x < to.x; }
    };

    explicit TrackProfile(const Sections& sections);

    /// The ground from left to right, a point every metre. It reaches well beyond both walls.
    const std::vector<Vec2>& Points() const { return points_; }

    /// The ground, which under a bridge is the floor of the gorge.
    float HeightAt(float x) const;
    Vec2 PointAt(float x) const { return {x, HeightAt(x)}; }

    /// What a car drives on: the ground, or the line from bank to bank of a bridge.
    float RoadHeightAt(float x) const;

    /// The lowest ground between two places.
    float LowestBetween(float left, float right) const;

    /// A section starts where the one before it ends; the ends are the star markers.
    float SectionStart(int section) const { return section == 0 ? 0 : SectionEnd(section - 1); }
    float SectionEnd(int section) const { return section_ends_.at(section); }
    float Length() const { return section_ends_.back(); }

    float LeftWall() const;
    float RightWall() const;

    const std::vector<Bridge>& Bridges() const { return bridges_; }

private:
    void Append(const TrackFeature& feature);
    void RoundCorners();

    std::vector<Vec2> points_;
    std::array<float, kSectionCount> section_ends_{};
    std::vector<Bridge> bridges_;
};

}  // namespace zentrail
