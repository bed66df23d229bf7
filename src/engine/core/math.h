#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zentrail {

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Blends from `from` to `to`; `t` is held to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1), held to that range.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float max_step) {
    return from + std::clamp(to - from, -max_step, max_step);
}

/// The nearest integer; halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

/// The same direction as an angle from 0 up to, but not including, 360 degrees.
inline float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

/// The shortest turn from one angle to another, -180..180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

/// A point or direction in the plane; y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 Up() { return {0, 1}; }
    static constexpr Vec2 Down() { return {0, -1}; }
    static constexpr Vec2 Left() { return {-1, 0}; }
    static constexpr Vec2 Right() { return {1, 0}; }

    float Length() const { return std::sqrt(x * x + y * y); }

    /// The same direction at length 1; a zero vector stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-6f ? *this / length : Vec2{};
    }

    /// Turned counter-clockwise.
    Vec2 Rotated(float degrees) const {
        const float sin = std::sin(Radians(degrees));
        const float cos = std::cos(Radians(degrees));
        return {x * cos - y * sin, x * sin + y * cos};
    }

    /// Degrees counter-clockwise from the x axis.
    float Angle() const { return Degrees(std::atan2(y, x)); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// A position with depth; everything but the camera normally lies at z = 0.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_value, float y_value, float z_value = 0) : x(x_value), y(y_value), z(z_value) {}
    constexpr Vec3(Vec2 point, float depth = 0) : x(point.x), y(point.y), z(depth) {}

    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const Vec3&) const = default;
};

/// An upright rectangle from its bottom left to its top right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2; }

    /// The point at a share of the width and height; (0, 0) is the bottom left corner.
    constexpr Vec2 At(Vec2 share) const { return min + Size() * share; }

    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    constexpr Vec2 Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }

    constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }

    /// Empty when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    /// Grown just enough to hold `p`.
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A mapping of the plane: scale, then rotation, then translation, or any chain of these.
struct Affine {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    /// It may scale and mirror, but does not turn.
    constexpr bool IsUpright() const { return x_axis.y == 0 && y_axis.x == 0; }

    constexpr Vec2 Direction(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + Direction(point); }

    /// The upright bounds of a mapped rectangle.
    constexpr Rect operator()(const Rect& rect) const {
        const Affine& map = *this;
        return Rect{map(rect.min), map(rect.min)}
            .Including(map(rect.max))
            .Including(map(Vec2{rect.min.x, rect.max.y}))
            .Including(map(Vec2{rect.max.x, rect.min.y}));
    }

    /// The mapping that applies `inner` first and then this one.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.x_axis), Direction(inner.y_axis), (*this)(inner.origin)};
    }

    /// The way back; a mapping of scale 0 has none and gives one that only undoes its translation.
    constexpr Affine Inverse() const {
        const float det = Cross(x_axis, y_axis);
        Affine inverse;
        if (det != 0) inverse = {Vec2{y_axis.y, -x_axis.y} / det, Vec2{-y_axis.x, x_axis.x} / det, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace zentrail
