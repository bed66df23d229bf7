/*
 * Draws the ground as three meshes on one object: pools in the gorges, layers of soil, and a
 * textured lip along the road. All are derived from the points and heights of one TrackProfile, in
 * its own coordinates, so they fit each other only while the object stays at the origin. The lip
 * hides the upper edge of the soil, and the pools reach down to that same edge, so the depths
 * chosen here depend on each other.
 */
#include "content/level/ground_look.h"

#include "content/data/landscape_catalog.h"
#include "content/data/track_profile.h"
#include "content/level/scenery_order.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

using Line = std::vector<Vec2>;

// One repeat of the texture covers 9.6 by 3 metres (0.48 above the road plus 2.52 below). Change
// these three in proportion, or the picture looks stretched.
constexpr float kSurfaceRepeat = 9.6f;
constexpr float kSurfaceAbove = 0.48f;
constexpr float kSurfaceBelow = 2.52f;

/// The soil begins behind the opaque part of the lip.
constexpr float kSoilTop = 0.8f;
constexpr float kSoilLayerDepth = 3.1f;

/// More than half the height of any view.
constexpr float kBedrockDepth = 40;

/// The same curve with a point between every two, so that bends show no corners on a large screen.
Line Refined(const Line& points) {
    Line refined;
    // Each new point needs two neighbours on both sides, so the ends of the curve are only read:
    // six points yield points 1 to 3, each followed by a midpoint. Fewer than four points yield an
    // empty line.
    for (std::size_t i = 1; i + 2 < points.size(); ++i) {
        refined.push_back(points[i]);
        // The weights -1, 9, 9, -1 over 16 bend the midpoint along the curve: heights 0, 1, 1, 0
        // give 18 / 16 = 1.125, where a plain average would give 1 and leave the top flat.
        refined.push_back(((points[i] + points[i + 1]) * 9 - points[i - 1] - points[i + 2]) / 16);
    }
    return refined;
}

/// Taken over a few metres, so that the lip does not fold over itself under a sharp edge.
Vec2 NormalAt(const TrackProfile& profile, float x) {
    const Vec2 along = (profile.PointAt(x + 2) - profile.PointAt(x - 2)).Normalized();
    // A quarter turn to the left: a level road running right, (1, 0), gives (0, 1), which is up.
    // The profile must therefore run from left to right.
    return {-along.y, along.x};
}

Mesh SurfaceMesh(const TrackProfile& profile) {
    const auto vertex = [&](Vec2 point, float travelled, float v) {
        // v runs from 0 at the lower edge, 2.52 under the road, to 1 at the upper edge, 0.48 over
        // it.
        const Vec2 outwards = NormalAt(profile, point.x) * Lerp(-kSurfaceBelow, kSurfaceAbove, v);
        return MeshVertex{.position = point + outwards, .uv = {travelled / kSurfaceRepeat, v}};
    };

    const Line line = Refined(profile.Points());
    Mesh mesh;
    float from = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float to = from + Distance(line[i], line[i + 1]);
        mesh.AddQuad(vertex(line[i], from, 0), vertex(line[i + 1], to, 0), vertex(line[i + 1], to, 1),
                     vertex(line[i], from, 1));
        // Keeps the texture coordinate small on a long track, where a growing float would lose
        // precision. A quad that ends at 10 lets the next start at 0.4, which shows the same spot
        // of a repeating texture. `to` itself is not wrapped, so no quad runs backwards.
        from = std::fmod(to, kSurfaceRepeat);
    }
    return mesh;
}

template <class HeightAt>
Line Trace(const TrackProfile& profile, HeightAt height_at) {
    Line line;
    // Every traced line has a point at each x of the profile, so two of them pair up point by
    // point as the edges of a band.
    for (const Vec2 point : profile.Points()) line.push_back({point.x, height_at(point.x)});
    return line;
}

Line SoilTop(const TrackProfile& profile) {
    return Trace(profile, [&](float x) { return profile.HeightAt(x) - kSoilTop; });
}

/// The top of a layer of soil, which echoes the ground more faintly the deeper it lies.
float StratumAt(const TrackProfile& profile, int layer, float x) {
    // Layer 1 averages 7 heights a metre apart, layer 2 averages 11. Near the ends of the track
    // this asks for heights up to `reach` metres beyond them.
    const int reach = 2 * layer + 1;
    float sum = 0;
    for (int offset = -reach; offset <= reach; ++offset) sum += profile.HeightAt(x + offset);
    // The waves add at most 0.8 either way, and the layer shifts their phase so that strata do not
    // run in parallel. Under level ground two strata thus stay at least 3.1 - 1.6 = 1.5 apart.
    const float wander = 0.55f * std::sin(x * 0.19f + layer * 2.1f) + 0.25f * std::sin(x * 0.43f + layer * 4.7f);
    return sum / (2 * reach + 1) - kSoilTop - layer * kSoilLayerDepth + wander;
}

Mesh SoilMesh(const TrackProfile& profile, const std::vector<Color>& colors) {
    const int layers = static_cast<int>(colors.size());
    const float floor = std::ranges::min(profile.Points(), {}, &Vec2::y).y - kBedrockDepth;

    Mesh mesh;
    Line top = SoilTop(profile);
    for (int layer = 0; layer < layers; ++layer) {
        // The last layer ends on the flat floor, the others on the top of the next stratum. That
        // line is then reused as the next layer's top, so no gap can open between them.
        Line bottom =
            Trace(profile, [&](float x) { return layer + 1 < layers ? StratumAt(profile, layer + 1, x) : floor; });
        mesh.AddBand(top, bottom, colors[layer], colors[layer]);
        // The first layer needs no soft edge, as its top lies behind the lip.
        if (layer > 0) mesh.AddFeather(top, colors[layer]);
        top = std::move(bottom);
    }
    return mesh;
}

Mesh PoolsMesh(const TrackProfile& profile, Color color) {
    const Color shine = Lerp(color, Color::White(), 0.55f);
    const Color deep = Lerp(color, Color::Black(), 0.3f);

    Mesh mesh;
    for (const TrackProfile::Bridge& bridge : profile.Bridges()) {
        // With the bridge at height 10 over a gorge 6 deep, the water stands at 6.7 and its
        // rectangle reaches down to 3.2, the top of the soil under the gorge's bed. The level is
        // taken from the bridge's left end alone.
        const float floor = bridge.from.y - bridge.depth - kSoilTop;
        const float level = bridge.from.y - 0.55f * bridge.depth;
        mesh.AddRect({{bridge.from.x, floor}, {bridge.to.x, level}}, color, deep);
        mesh.AddLine(Line{{bridge.from.x, level}, {bridge.to.x, level}}, 0.2f, shine);
    }
    return mesh;
}

}  // namespace

void DressGround(Object& ground, const TrackProfile& profile, const LandscapeSpec& look) {
    ground.Add<MeshRenderer>(PoolsMesh(profile, look.pool), scenery_order::kProps);
    ground.Add<MeshRenderer>(SoilMesh(profile, look.soil), scenery_order::kSoil).solid_below = SoilTop(profile);
    ground.Add<MeshRenderer>(SurfaceMesh(profile), scenery_order::kSurface).material.texture = look.surface;
}

}  // namespace zentrail
