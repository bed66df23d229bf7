/*
 * Keeps a registry of the enabled renderers and draws those in view in two passes. After culling
 * and sorting, the first pass runs from front to back and gives each item the cover gathered from
 * what lies in front of it. The second runs from back to front and sets that cover on the painter
 * before each draw.
 */
#include "engine/graphics/renderer.h"

#include <map>
#include <tuple>

#include "engine/core/static.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

// Keyed by serial, so it is walked from older to younger, an order the stable sort keeps among
// equals.
Static<std::map<std::uint64_t, Ref<Renderer>>> enabled_renderers;
Static<std::uint64_t> last_serial;

float DepthOf(const Object& object) {
    return object.LocalPosition().z + (object.Parent() != nullptr ? DepthOf(*object.Parent()) : 0);
}

}  // namespace

Rect Renderer::Bounds() const { return object().ToWorld()(LocalBounds()); }

void Renderer::DrawAll(Painter& painter, const Camera& camera) {
    struct Item {
        Renderer* renderer;
        float depth;
        Affine to_screen;
        Cover cover = Cover();
    };
    const Rect screen{{}, Screen::Size()};
    const float camera_depth = DepthOf(camera.object());
    std::vector<Item> items;
    for (const auto& [serial, renderer] : *enabled_renderers) {
        if (!renderer || renderer->color.a <= 0) continue;
        const float depth = DepthOf(renderer->object());
        if (depth <= camera_depth) continue;
        const Affine to_screen = camera.Projection(depth) * renderer->object().ToWorld();
        if (to_screen(renderer->LocalBounds()).Overlaps(screen)) items.push_back({renderer.Get(), depth, to_screen});
    }
    std::ranges::stable_sort(items, {},
                             [](const Item& item) { return std::tuple(item.renderer->sorting_order, -item.depth); });

    Cover cover(screen.Width());
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Copied before the item adds its own cover, or it would count as hidden by itself.
        item->cover = cover;
        item->renderer->Guarded([&] { item->renderer->AddCover(cover, painter, item->to_screen); });
    }
    for (const Item& item : items) {
        painter.SetCover(item.cover);
        item.renderer->Guarded([&] { item.renderer->Draw(painter, item.to_screen); });
    }
    painter.SetCover(Cover());
}

void Renderer::OnEnable() {
    // Taken once, so a renderer that is disabled and enabled again keeps its place among equals.
    if (serial_ == 0) serial_ = ++*last_serial;
    enabled_renderers->emplace(serial_, this);
}

void Renderer::OnDisable() { enabled_renderers->erase(serial_); }

}  // namespace zentrail
