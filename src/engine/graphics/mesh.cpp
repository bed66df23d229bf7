/*
 * Turns rectangles, lines and outlines into one list of triangles, all of which pass through
 * AddTriangle. That is where the runs, the bounds and the areas are kept up to date. Smooth shapes
 * are a hard-edged fill followed by feathers, strips whose outer vertices lie on the edge itself
 * and are moved outwards only by their fringe.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>

namespace zentrail {
namespace {

constexpr int kVerticesPerRun = 3 * 32;

/// Keeps the corner of a line that turns sharply from growing a long spike.
constexpr float kLongestMiter = 2;

Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = (to - from).Normalized();
    return {-along.y, along.x};
}

/// For each point, the step that moves both of its segments `distance` to the left. A line that ends where it
/// began is a loop.
std::vector<Vec2> Miters(std::span<const Vec2> line, float distance) {
    // Needs at least two points, which the callers check: an empty line would wrap this round to a
    // huge index.
    const std::size_t last = line.size() - 1;
    const bool loops = line.front() == line.back();
    std::vector<Vec2> miters;
    for (std::size_t i = 0; i <= last; ++i) {
        // An open line has one segment at each end, which then counts as both in and out. In a
        // loop the first and last points both use the last and first segments, so they get the
        // same step and the seam closes.
        const std::size_t in = i > 0 ? i - 1 : (loops ? last - 1 : 0);
        const std::size_t out = i < last ? i : (loops ? 0 : last - 1);
        const Vec2 mean = (LeftOf(line[in], line[in + 1]) + LeftOf(line[out], line[out + 1])) / 2;
        // The mean of two unit normals gets shorter as the turn gets sharper, and dividing by its
        // length makes up for that. A right angle gives a length of 0.707 and a step of 1.41 times
        // the distance; past 120 degrees the step stays at twice the distance.
        miters.push_back(mean.Normalized() * (distance / std::max(mean.Length(), 1 / kLongestMiter)));
    }
    return miters;
}

bool IsClockwise(std::span<const Vec2> outline) {
    float area = 0;
    // Sums a fan of triangles from the first point. Those outside a concave outline count negative
    // and cancel out, so the sign holds for any simple shape.
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return area < 0;
}

/// Whether the corner at `b` of a counter-clockwise outline can be cut off.
bool IsEar(std::span<const Vec2> outline, Vec2 a, Vec2 b, Vec2 c) {
    // A straight corner counts as an ear, so points along a side get removed too. Points equal to
    // a corner are passed over by value, or a repeated point would block the cut. A point right on
    // the cutting line from c to a does block it.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

}  // namespace

Mesh Mesh::Quad(const Rect& rect, const Rect& uv) {
    const auto corner = [&](Vec2 share) { return MeshVertex{.position = rect.At(share), .uv = uv.At(share)}; };
    Mesh mesh;
    mesh.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
    // Has to come after AddQuad, because adding a triangle clears it.
    mesh.quad_uv_ = uv;
    return mesh;
}

void Mesh::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const bool opaque = std::min({a.color.a, b.color.a, c.color.a}) >= 1;
    const Rect start{a.position, a.position};
    if (runs_.empty()) bounds_ = start;
    // Checked before adding, so a run ends at exactly 96 vertices, or 32 triangles, or sooner
    // where opacity changes.
    if (runs_.empty() || runs_.back().opaque != opaque || runs_.back().count >= kVerticesPerRun) {
        runs_.push_back({.first = static_cast<int>(vertices_.size()), .bounds = start, .opaque = opaque});
    }
    Run& run = runs_.back();
    for (const MeshVertex& vertex : {a, b, c}) {
        vertices_.push_back(vertex);
        run.bounds = run.bounds.Including(vertex.position);
        bounds_ = bounds_.Including(vertex.position);
    }
    run.count += 3;
    run.area += std::abs(Cross(b.position - a.position, c.position - a.position)) / 2;
    quad_uv_.reset();
}

void Mesh::AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::AddRect(const Rect& rect, Color top, Color bottom) {
    AddQuad({rect.min, bottom}, {{rect.max.x, rect.min.y}, bottom}, {rect.max, top}, {{rect.min.x, rect.max.y}, top});
}

void Mesh::AddBand(std::span<const Vec2> top, std::span<const Vec2> bottom, Color top_color, Color bottom_color) {
    for (std::size_t i = 1; i < std::min(top.size(), bottom.size()); ++i) {
        AddQuad({bottom[i - 1], bottom_color}, {bottom[i], bottom_color}, {top[i], top_color}, {top[i - 1], top_color});
    }
}

void Mesh::AddFeather(std::span<const Vec2> edge, Color color, Side side) {
    if (edge.size() < 2) return;
    // A negative distance turns the step to the right. The length of 1 is in screen pixels, since
    // it goes into the fringe and not the position.
    const std::vector<Vec2> outwards = Miters(edge, side == Side::Left ? 1 : -1);
    const auto faded = [&](std::size_t i) { return MeshVertex{edge[i], color.WithAlpha(0), {}, outwards[i]}; };
    for (std::size_t i = 1; i < edge.size(); ++i)
        AddQuad({edge[i - 1], color}, {edge[i], color}, faded(i), faded(i - 1));
}

void Mesh::AddLine(std::span<const Vec2> points, float width, Color color) {
    if (points.size() < 2) return;
    const std::vector<Vec2> miters = Miters(points, width / 2);
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        left.push_back(points[i] + miters[i]);
        right.push_back(points[i] - miters[i]);
    }
    AddBand(left, right, color, color);
    AddFeather(left, color, Side::Left);
    AddFeather(right, color, Side::Right);
}

void Mesh::AddEllipse(Vec2 center, Vec2 radii, Color color, int corners) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) outline.push_back(center + Vec2::Right().Rotated(360.0f * i / corners) * radii);
    AddPolygon(outline, color);
}

void Mesh::AddPolygon(std::span<const Vec2> outline, Color color) {
    if (outline.size() < 3) return;
    std::vector<Vec2> loop(outline.begin(), outline.end());
    // IsEar takes a left turn for a convex corner, and the feather below takes the right side for
    // the outside. Both need a counter-clockwise loop.
    if (IsClockwise(loop)) std::ranges::reverse(loop);

    std::vector<Vec2> rest = loop;
    // Cuts one ear at a time, so n corners give up to n - 2 triangles. A full round without an ear
    // ends the loop, which keeps it from running forever on an outline that cannot be cut up.
    for (std::size_t i = 0, misses = 0; rest.size() >= 3 && misses < rest.size(); i = (i + 1) % rest.size()) {
        const Vec2 before = rest[(i + rest.size() - 1) % rest.size()];
        const Vec2 after = rest[(i + 1) % rest.size()];
        ++misses;
        if (!IsEar(rest, before, rest[i], after)) continue;
        AddTriangle({before, color}, {rest[i], color}, {after, color});
        rest.erase(rest.begin() + i);
        misses = 0;
    }
    // Repeating the first point makes Miters see a loop, so the feather has no gap at the start.
    loop.push_back(loop.front());
    AddFeather(loop, color, Side::Right);
}

}  // namespace zentrail
