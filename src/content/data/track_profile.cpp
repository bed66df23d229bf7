/*
 * Lays the features of a track end to end as a line of ground points, one at each whole metre, and
 * answers questions about height from it. The constructor puts level ground before and after the
 * sections, so the points run from x = -120 to 240 past the track's end. HeightAt finds a point by
 * its distance from the first one, so the spacing of one metre must hold.
 */
#include "content/data/track_profile.h"

namespace zentrail {
namespace {

constexpr int kRunUp = 40;
constexpr int kRunOff = 160;

/// Enough ground to fill the widest view from a car that stands at a wall.
constexpr int kBeyondWall = 80;

}  // namespace

TrackProfile::TrackProfile(const Sections& sections) : points_{{-(kRunUp + kBeyondWall), 0}} {
    Append({.length = kRunUp + kBeyondWall});
    for (int section = 0; section < kSectionCount; ++section) {
        for (const TrackFeature& feature : sections[section]) Append(feature);
        section_ends_[section] = points_.back().x;
    }
    Append({.length = kRunOff + kBeyondWall});
    // Comes last, because Append continues each feature from the unrounded end of the one before.
    RoundCorners();
}

float TrackProfile::HeightAt(float x) const {
    const int index = std::clamp(FloorToInt(x - points_.front().x), 0, static_cast<int>(points_.size()) - 2);
    return Lerp(points_[index].y, points_[index + 1].y, x - points_[index].x);
}

float TrackProfile::RoadHeightAt(float x) const {
    const auto bridge = std::ranges::find_if(bridges_, [x](const Bridge& each) { return each.Spans(x); });
    // A bridge has no rise, so the height of one bank holds for the whole deck.
    return bridge != bridges_.end() ? bridge->from.y : HeightAt(x);
}

float TrackProfile::LowestBetween(float left, float right) const {
    float lowest = std::min(HeightAt(left), HeightAt(right));
    // The ground is straight between points, so its lowest place is at an end or at a whole metre
    // between: from 2.3 to 4.6 the heights at 2.3, 3, 4 and 4.6 are enough.
    for (int x = FloorToInt(left) + 1; x < right; ++x) lowest = std::min(lowest, HeightAt(x));
    return lowest;
}

float TrackProfile::LeftWall() const { return -kRunUp; }

float TrackProfile::RightWall() const { return Length() + kRunOff; }

void TrackProfile::Append(const TrackFeature& feature) {
    const Vec2 origin = points_.back();
    for (int metre = 1; metre <= feature.length; ++metre) {
        points_.push_back({origin.x + metre, origin.y + feature.HeightAt(metre)});
    }
    // The deck reaches a metre onto each bank, where the rounded corner has not yet begun to fall away.
    if (feature.shape == TrackFeature::Shape::Bridge) {
        bridges_.push_back({origin + Vec2::Left(), points_.back() + Vec2::Right(), feature.height});
    }
}

void TrackProfile::RoundCorners() {
    // The copy keeps a point from being averaged with a neighbour that is already rounded. An even
    // slope stays as it is, while heights of 0, 0, 4 turn the middle one into 1.
    const std::vector<Vec2> sharp = points_;
    for (std::size_t i = 1; i + 1 < sharp.size(); ++i) {
        points_[i].y = (sharp[i - 1].y + 2 * sharp[i].y + sharp[i + 1].y) / 4;
    }
}

}  // namespace zentrail
