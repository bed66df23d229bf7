/*
 * Reads the features a track is made of and computes the height of their ground. HeightAt splits a
 * feature into equal repeats and asks Outline for the height within one of them; Outline puts each
 * shape together from a few curves over `t`. A shape starts at 0 and ends at its share of the
 * rise, which lets repeats and neighbouring features join without a step.
 */
#include "content/data/track_feature.h"

#include <map>
#include <string>

#include "engine/storage/json.h"

namespace zentrail {
namespace {

using Shape = TrackFeature::Shape;

Shape ReadShape(const Json& json) {
    static const std::map<std::string, Shape> kShapes = {
        {"flat", Shape::Flat},       {"slope", Shape::Slope},   {"steps", Shape::Steps},
        {"drop", Shape::Drop},       {"hill", Shape::Hill},     {"dip", Shape::Dip},
        {"rollers", Shape::Rollers}, {"dunes", Shape::Dunes},   {"rocks", Shape::Rocks},
        {"kicker", Shape::Kicker},   {"crater", Shape::Crater}, {"table_top", Shape::TableTop},
        {"bridge", Shape::Bridge},
    };
    const auto found = kShapes.find(json.String());
    if (found == kShapes.end()) json.Reject("must name a known shape");
    return found->second;
}

/// Goes from 0 to 1 as `t` goes from `from` to `to`, level at both ends.
float Ease(float t, float from = 0, float to = 1) {
    // The shapes also pass a `t` outside `from` to `to`, so they count on InverseLerp to stay
    // within 0 and 1.
    return (1 - std::cos(Radians(180 * InverseLerp(from, to, t)))) / 2;
}

/// Like `Ease`, but with a steady grade in the middle.
float Grade(float t) {
    constexpr float kBend = 0.3f;
    if (t > 0.5f) return 1 - Grade(1 - t);
    // Bend and straight part meet at t = 0.3, where both give 0.15 / 0.7. The straight part is 1 /
    // 0.7, about 1.43, times as steep as the average: a rise of 7 m over 100 m climbs at 10 %
    // there.
    return (t < kBend ? t * t / (2 * kBend) : t - kBend / 2) / (1 - kBend);
}

float Hump(float t, float crest = 0.5f) { return Ease(t, 0, crest) - Ease(t, crest, 1); }

/// A take-off ramp, steepest at its lip.
float Ramp(float t, float lip) { return std::pow(InverseLerp(0, lip, t), 1.6f); }

float Rubble(float metres) { return 0.5f * std::sin(metres * 0.83f) + 0.35f * std::sin(metres * 0.47f + 1); }

/// One repeat of the shape, from `t` = 0 to 1.
float Outline(const TrackFeature& feature, float t, float rise) {
    const float height = feature.height;
    const float base = rise * Grade(t);
    switch (feature.shape) {
        case Shape::Flat:
        case Shape::Slope:
            return base;
        case Shape::Steps:
            return rise * Ease(t, 0, 0.8f);
        case Shape::Drop:
            return rise * (1 - std::pow(1 - t, 1.9f));
        case Shape::Hill:
        case Shape::Rollers:
            return base + height * Hump(t);
        case Shape::Dip:
            return base - height * Hump(t);
        case Shape::Dunes:
            return base + height * Hump(t, 0.62f);
        case Shape::Rocks:
            // Rubble is not 0 where it starts, so the two eases fade it in over the first fifth
            // and out over the last.
            return base + height * Rubble(t * feature.length) * (Ease(t, 0, 0.2f) - Ease(t, 0.8f, 1));
        case Shape::TableTop:
            return base + height * (Ramp(t, 0.3f) - Ease(t, 0.6f, 1));
        case Shape::Kicker:
            // Climbs to the full height at the lip, then makes up the difference to the rise: with
            // a height of 3 and a rise of -2, it falls by 5 after the lip.
            return height * Ramp(t, 0.35f) + (rise - height) * Ease(t, 0.35f, 1);
        case Shape::Crater:
            return base +
                   height * (0.3f * Ease(t, 0, 0.14f) - Hump(InverseLerp(0.14f, 0.86f, t)) - 0.3f * Ease(t, 0.86f, 1));
        case Shape::Bridge:
            // The max keeps a negative base away from std::pow, which would give NaN with the
            // exponent 0.9.
            return -height * std::pow(std::max(0.0f, 4 * t * (1 - t)), 0.9f);
    }
    return base;
}

}  // namespace

TrackFeature TrackFeature::Read(const Json& json) {
    const TrackFeature feature{.shape = ReadShape(json["shape"]),
                               .length = json["length"].IntIn(4, 1000),
                               .height = json.Float("height", 0),
                               .rise = json.Float("rise", 0),
                               .count = json.Has("count") ? json["count"].IntIn(1, 50) : 1};
    // Outline leaves the rise out for a bridge, so one that had a rise would end in a step.
    if (feature.shape == Shape::Bridge && feature.rise != 0) json["rise"].Reject("must be 0 for a bridge");
    return feature;
}

float TrackFeature::HeightAt(float distance) const {
    // Three rollers over 60 m with a height of 2 and a rise of 6: at 50 m `repeats` is 2.5, so two
    // repeats give 4 and the middle of the third adds 1 + 2, in all 7. At the very end `done`
    // equals `count` and Outline is back at 0, which leaves the whole rise.
    const float repeats = Clamp01(distance / length) * count;
    const int done = FloorToInt(repeats);
    const float rise_each = rise / count;
    return done * rise_each + Outline(*this, repeats - done, rise_each);
}

}  // namespace zentrail
