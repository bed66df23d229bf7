/*
 * Draws meshes by feeding triangles to the painter's shared batch. A textured mesh with a
 * non-empty quad of uvs is handed to `DrawSprite` whole; other meshes go run by run, skipping runs
 * outside the clip rectangle. Untextured vertices go straight to the batch, while each textured
 * triangle is first split into pieces that lie within one repeat of the texture. The cutting works
 * in uv space and interpolates position, colour and fringe along with it, so the pieces join up as
 * the uncut triangle would.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"

namespace zentrail {
namespace {

using Polygon = std::vector<MeshVertex>;

/// The part of a convex polygon in which `Dot(uv, normal)` is at least `least`.
Polygon Cut(const Polygon& polygon, Vec2 normal, float least) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MeshVertex& a = polygon[i];
        const MeshVertex& b = polygon[(i + 1) % polygon.size()];
        const float a_inside = Dot(a.uv, normal) - least;
        const float b_inside = Dot(b.uv, normal) - least;
        // A corner exactly on the line counts as inside, and its zero product below adds no
        // crossing, so it is not entered twice.
        if (a_inside >= 0) kept.push_back(a);
        if (a_inside * b_inside >= 0) continue;
        // The signs differ here, so the divisor cannot be zero. With `a_inside` 1 and `b_inside`
        // -3, `t` is 0.25: the crossing lies a quarter of the way from `a` to `b`.
        const float t = a_inside / (a_inside - b_inside);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t),
                        Lerp(a.fringe, b.fringe, t)});
    }
    return kept;
}

// Each upper limit is written as a lower limit on the opposite direction: for `tile.x` 2 the
// second cut keeps -u >= -3, which is u <= 3.
Polygon CutToTile(const Polygon& polygon, Vec2 tile) {
    const Polygon column = Cut(Cut(polygon, Vec2::Right(), tile.x), Vec2::Left(), -tile.x - 1);
    return Cut(Cut(column, Vec2::Up(), tile.y), Vec2::Down(), -tile.y - 1);
}

/// The size that one repeat of the texture has on a mesh, judged by its first triangle that shows any.
Vec2 TileSize(const Mesh& mesh) {
    const std::span<const MeshVertex> v = mesh.Vertices();
    for (std::size_t i = 0; i < v.size(); i += 3) {
        const Affine to_uv{v[i + 1].uv - v[i].uv, v[i + 2].uv - v[i].uv};
        // Corners whose uvs lie on one line give a matrix without an inverse, so such a triangle
        // cannot tell the size.
        if (Cross(to_uv.x_axis, to_uv.y_axis) == 0) continue;
        const Affine to_mesh =
            Affine{v[i + 1].position - v[i].position, v[i + 2].position - v[i].position} * to_uv.Inverse();
        return {to_mesh.x_axis.Length(), to_mesh.y_axis.Length()};
    }
    return {};
}

// The fringe is turned with the mesh, but its length is restored after the transform, so it stays
// equally wide on screen at any zoom.
Vec2 OnScreen(const MeshVertex& vertex, const Affine& to_screen) {
    const Vec2 position = to_screen(vertex.position);
    if (vertex.fringe == Vec2{}) return position;
    return position + to_screen.Direction(vertex.fringe).Normalized() * vertex.fringe.Length();
}

}  // namespace

void Painter::DrawMesh(const Mesh& mesh, const Material& material, const Affine& to_screen, Color tint) {
    if (material.texture && mesh.QuadUv() && !mesh.QuadUv()->IsEmpty()) {
        const Rect uv{mesh.QuadUv()->min + material.offset, mesh.QuadUv()->max + material.offset};
        DrawSprite(material.texture, to_screen, mesh.Bounds(), tint, uv);
        return;
    }
    // Taking the clip rectangle back into the mesh's space lets the bounds of the runs be compared
    // as they are.
    const Rect visible = to_screen.Inverse()(batch_.ClipRect().Grown(2));
    const float pixels_per_area = std::abs(Cross(to_screen.x_axis, to_screen.y_axis));
    const Texture* texture =
        material.texture ? &RasterOf(material.texture, to_screen, TileSize(mesh)).texture : nullptr;

    for (const Mesh::Run& run : mesh.Runs()) {
        if (!run.bounds.Overlaps(visible)) continue;
        const std::span<const MeshVertex> vertices = mesh.Vertices().subspan(run.first, run.count);
        batch_.Expect(Batch::Shape::Triangles, run.area * pixels_per_area);
        // An opaque area is reported only for an untextured run under a tint that is not
        // translucent; otherwise it is 0.
        batch_.Use(texture, run.opaque && tint.a >= 1 && texture == nullptr ? run.area * pixels_per_area : 0);
        if (texture == nullptr) {
            for (const MeshVertex& vertex : vertices)
                batch_.AddVertex(OnScreen(vertex, to_screen), Premultiplied(vertex.color * tint));
        } else {
            for (int i = 0; i < run.count; i += 3)
                DrawTexturedTriangle(vertices.subspan(i).first<3>(), material.offset, to_screen, tint);
        }
    }
}

// The graphics library cannot repeat a texture, so a triangle is cut up along the edges of the repeats.
void Painter::DrawTexturedTriangle(std::span<const MeshVertex, 3> corners, Vec2 offset, const Affine& to_screen,
                                   Color tint) {
    Polygon triangle(corners.begin(), corners.end());
    for (MeshVertex& vertex : triangle) vertex.uv += offset;
    const Rect uv = Rect{triangle[0].uv, triangle[0].uv}.Including(triangle[1].uv).Including(triangle[2].uv);

    const Vec2 first{std::floor(uv.min.x), std::floor(uv.min.y)};
    // The first row and column are visited even when the uvs have no extent: from 2 to 2, `2 < 2`
    // alone would skip the triangle. Uvs from 0.5 to 2.25 visit tiles 0, 1 and 2.
    for (Vec2 tile = first; tile.y == first.y || tile.y < uv.max.y; ++tile.y) {
        for (tile.x = first.x; tile.x == first.x || tile.x < uv.max.x; ++tile.x) {
            const Polygon piece = CutToTile(triangle, tile);
            // A convex piece becomes a fan around its first corner. One with fewer than three
            // corners adds nothing.
            for (std::size_t i = 2; i < piece.size(); ++i) {
                for (const MeshVertex& vertex : {piece[0], piece[i - 1], piece[i]}) {
                    batch_.AddVertex(OnScreen(vertex, to_screen), Premultiplied(vertex.color * tint), vertex.uv - tile);
                }
            }
        }
    }
}

}  // namespace zentrail
