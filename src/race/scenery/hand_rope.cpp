/*
 * Rebuilds the rope and its hangers as one mesh, but only in frames where the middle plank has
 * moved noticeably.
 */
#include "race/scenery/hand_rope.h"

#include <array>

namespace zentrail {
namespace {

constexpr Color kHemp = Color::Hex(0xE8CC94);
constexpr Color kOutline = Color::Hex(0x242522);

void AddRope(Mesh& mesh, std::span<const Vec2> points, float width) {
    mesh.AddLine(points, width + 0.1f, kOutline);
    mesh.AddLine(points, width, kHemp);
}

}  // namespace

void HandRope::OnLateFrame() {
    // Stands for the whole bridge, so `planks` must not be empty.
    const Vec3 middle = planks[planks.size() / 2]->LocalPosition();
    // Measured from the last drawn place, so slow drift adds up and still triggers a redraw.
    if ((middle - drawn_middle_).Length() < 0.005f) return;
    drawn_middle_ = middle;
    Redraw();
}

void HandRope::Redraw() {
    Mesh mesh;
    std::vector<Vec2> rope{from};
    for (const Ref<Object>& plank : planks) {
        const Vec2 foot = plank->LocalPosition().xy();
        const float share = InverseLerp(from.x, to.x, foot.x);
        // The hangers are 1.8 long at the posts and 1.3 halfway, which makes the rope sag.
        const float hanger = 1.8f - 2 * share * (1 - share);
        rope.push_back(foot + Vec2::Up() * hanger);
        AddRope(mesh, std::array{foot, rope.back()}, 0.05f);
    }
    rope.push_back(to);
    AddRope(mesh, rope, 0.11f);
    renderer->mesh = std::move(mesh);
}

}  // namespace zentrail
