#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zentrail {

struct MeshVertex {
    Vec2 position;
    Color color = {};

    /// The place in the material's texture: (0, 0) is its bottom left, and beyond 0..1 it repeats.
    Vec2 uv = {};

    /// A shift in screen pixels, which keeps a feathered edge one pixel wide at every zoom.
    Vec2 fringe = {};
};

/// Coloured triangles, drawn in the order of their adding. They are culled in runs, so a mesh may be miles long
/// as long as it is built from one end to the other.
class Mesh {
public:
    /// The side of a line, looking along it. For a line that runs towards +x, left is above.
    enum class Side { Left, Right };

    /// Neighbouring triangles that are all opaque, or all not.
    struct Run {
        int first = 0;
        int count = 0;
        Rect bounds;
        float area = 0;
        bool opaque = true;
    };

    /// One white rectangle that shows `uv` of a texture. It is the cheapest way to draw a scrolling layer.
    static Mesh Quad(const Rect& rect, const Rect& uv = {{0, 0}, {1, 1}});

    // These have hard edges.
    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);
    void AddRect(const Rect& rect, Color top, Color bottom);

    /// Fills the space between two lines of equally many points.
    void AddBand(std::span<const Vec2> top, std::span<const Vec2> bottom, Color top_color, Color bottom_color);

    /// Smooths a hard edge with a pixel of `color` that fades out on one side of it.
    void AddFeather(std::span<const Vec2> edge, Color color, Side side = Side::Left);

    // These have smooth edges.
    void AddLine(std::span<const Vec2> points, float width, Color color);
    void AddEllipse(Vec2 center, Vec2 radii, Color color, int corners = 16);

    /// Any outline that does not cross itself, in either direction.
    void AddPolygon(std::span<const Vec2> outline, Color color);

    /// Three to a triangle.
    std::span<const MeshVertex> Vertices() const { return vertices_; }
    std::span<const Run> Runs() const { return runs_; }
    const Rect& Bounds() const { return bounds_; }

    /// The texture rectangle of a mesh that is just as `Quad` made it.
    const std::optional<Rect>& QuadUv() const { return quad_uv_; }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<Run> runs_;
    Rect bounds_;
    std::optional<Rect> quad_uv_;
};

}  // namespace zentrail
