#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace zentrail {

class Collider;

/// A set of object layers, one bit each.
using LayerMask = std::uint16_t;

inline constexpr LayerMask kAllLayers = 0xFFFF;
constexpr LayerMask MaskOf(int layer) { return static_cast<LayerMask>(1 << layer); }

/// Where a ray met a collider.
struct RayHit {
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

/// The world that all bodies, colliders and joints share. It works in metres, kilograms, seconds and degrees.
class Physics {
public:
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    /// At first every layer meets every other. A change holds for the colliders that are enabled after it.
    static void SetLayersMeet(int layer, int other_layer, bool meet);

    /// The nearest hit along a direction of length 1. Triggers are not seen; under a chain the hit is at distance 0.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers = kAllLayers);

    /// The real time that the solver has taken in this run.
    static double SolverSeconds();

private:
    friend class Engine;

    /// Puts every moving object where it really is, for the step callbacks to see.
    static void BeginStep();

    /// Runs the solver, then tells the components of the contacts and triggers that it found.
    static void Step();

    /// Puts every moving object between its last two steps, for the frame to see.
    static void Interpolate();

    static void ReportTouches();
};

}  // namespace zentrail
