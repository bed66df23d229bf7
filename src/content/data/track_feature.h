#pragma once

namespace zentrail {

class Json;

/// One named stretch of a track, such as three rollers or a kicker. Lengths and heights are in metres.
struct TrackFeature {
    enum class Shape { Flat, Slope, Steps, Drop, Hill, Dip, Rollers, Dunes, Rocks, TableTop, Kicker, Crater, Bridge };

    Shape shape = Shape::Flat;
    int length = 0;

    /// How far the shape stands out of the ground or, for dips, craters and bridges, cuts into it.
    float height = 0;

    /// How much higher the feature ends than it begins; negative downhill.
    float rise = 0;

    /// How often the shape repeats within the length.
    int count = 1;

    static TrackFeature Read(const Json& json);

    /// The ground at `distance` from the feature's beginning, measured from the height at which it begins.
    float HeightAt(float distance) const;
};

}  // namespace zentrail
