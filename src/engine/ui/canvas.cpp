/*
 * Keeps the list of enabled canvases, scales the outermost ones to the screen and walks their
 * object trees to draw and to find what lies under a point. Both walks hand a Placement down the
 * tree that gathers transform, clip, alpha and pointer rules. Drawing goes from back to front and
 * hit tests run in exactly the reverse order, so the two must change together. A canvas inside
 * another is left out of the outer walk and takes its own turn in sorting order.
 */
#include "engine/ui/canvas.h"

#include "engine/core/static.h"
#include "engine/graphics/painter.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"

namespace zentrail {
namespace {

// In the order in which they were enabled, which settles ties in All.
Static<std::vector<Ref<Canvas>>> enabled_canvases;

template <class T>
const T* EnabledOn(const Object& object, Component::Trait trait) {
    if (!object.HasComponent(trait)) return nullptr;
    const T* component = object.Find<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

Placement PlacementIn(const Placement& parent, const Object& object) {
    Placement placement = parent;
    placement.rect = object.LocalRect(parent.rect);
    // The object's own transform applies first and its parent's after it.
    placement.to_screen = parent.to_screen * object.ToParent(parent.rect);
    if (const CanvasGroup* group = EnabledOn<CanvasGroup>(object, Component::kCanvasGroup)) {
        // Groups add up on the way down: 0.5 inside 0.5 gives 0.25, and one group that refuses
        // pointers shuts out everything below it.
        placement.alpha *= group->alpha;
        placement.takes_pointer &= group->takes_pointer;
    }
    return placement;
}

// A clip limits only the children. Graphics on the clipping object itself are placed before this
// and keep the outer clip.
Placement ForChildren(Placement placement, const Object& object) {
    if (EnabledOn<Clip>(object, Component::kClip) != nullptr)
        placement.clip = placement.clip.Intersection(placement.to_screen(placement.rect));
    return placement;
}

// Climbs to the top of the tree and builds the placement back down. A nested canvas starts in the
// middle of a tree, yet still has to obey the clips and groups above it.
Placement PlacementOf(const Object& object) {
    const Object* parent = object.Parent();
    return PlacementIn(
        parent != nullptr ? ForChildren(PlacementOf(*parent), *parent) : Placement{.clip = {{}, Screen::Size()}},
        object);
}

void Walk(const Object& object, const Placement& placement, const Canvas::Visitor& visit) {
    for (const auto& component : object.Components()) {
        if (!component->Has(Component::kGraphic) || !component->IsEnabled()) continue;
        visit(static_cast<Graphic&>(*component), placement);
    }
    if (object.ChildCount() == 0) return;
    const Placement inside = ForChildren(placement, object);
    // Clips only shrink further down, so nothing below could show.
    if (inside.clip.IsEmpty()) return;
    for (const Object* child : object.Children()) {
        if (child->IsActive() && !child->HasComponent(Component::kCanvas))
            Walk(*child, PlacementIn(inside, *child), visit);
    }
}

/// The topmost graphic under the point on or below the object. The walk goes from front to back and stops at the
/// first hit, and skips whatever a clip or a group keeps from pointers.
Graphic* HitIn(const Object& object, const Placement& placement, Vec2 point) {
    if (!placement.takes_pointer || !placement.clip.Contains(point)) return nullptr;
    if (object.ChildCount() > 0) {
        const Placement inside = ForChildren(placement, object);
        const std::vector<Object*>& children = object.Children();
        // Last child first, since it is drawn on top. A child may reach beyond its parent's
        // rectangle and still be hit, as only the clip is tested here.
        for (auto child = children.rbegin(); child != children.rend() && inside.clip.Contains(point); ++child) {
            if (!(*child)->IsActive() || (*child)->HasComponent(Component::kCanvas)) continue;
            if (Graphic* hit = HitIn(**child, PlacementIn(inside, **child), point)) return hit;
        }
    }
    // The object's own graphics lie beneath its children and are tried only when no child was hit.
    const auto& components = object.Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        if (!(*component)->Has(Component::kGraphic) || !(*component)->IsEnabled()) continue;
        auto& graphic = static_cast<Graphic&>(**component);
        if (graphic.takes_pointer && placement.Contains(point)) return &graphic;
    }
    return nullptr;
}

}  // namespace

void Canvas::SetReferenceResolution(Vec2 resolution) {
    reference_ = resolution;
    Fit();
}

float Canvas::ScaleFactor() const {
    if (const Canvas* outer = Outer()) return outer->ScaleFactor();
    // The smaller ratio keeps the whole reference area on screen. For a reference of 1920 by 1080
    // on a screen of 2560 by 1080 the ratios are 1.33 and 1, so the scale is 1 and Fit makes the
    // canvas 2560 units wide.
    return std::min(Screen::Size().x / reference_.x, Screen::Size().y / reference_.y);
}

void Canvas::Fit() {
    // A nested canvas is laid out by its parent like any other object.
    if (Outer() != nullptr) return;
    const float scale = ScaleFactor();
    object().layout = {.size = Screen::Size() / scale};
    object().SetScale(scale);
    object().SetPosition(Screen::Size() / 2);
}

void Canvas::FitAll() {
    for (const Ref<Canvas>& canvas : *enabled_canvases) canvas->Fit();
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> all;
    for (const Ref<Canvas>& canvas : *enabled_canvases) all.push_back(&*canvas);
    // The sort must be stable, so that canvases of equal order do not swap places between frames
    // or between drawing and hit tests.
    std::ranges::stable_sort(all, {}, &Canvas::sorting_order);
    return all;
}

void Canvas::Visit(const Visitor& visit) const { Walk(object(), PlacementOf(object()), visit); }

void Canvas::VisitAll(const Visitor& visit) {
    for (const Canvas* canvas : All()) canvas->Visit(visit);
}

Graphic* Canvas::GraphicAt(Vec2 point) {
    const std::vector<Canvas*> canvases = All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const Object& root = (*canvas)->object();
        if (Graphic* hit = HitIn(root, PlacementOf(root), point)) return hit;
    }
    return nullptr;
}

void Canvas::Draw(Painter& painter) const {
    painter.SetRestingScale(ScaleFactor());
    Visit([&](Graphic& graphic, const Placement& placement) {
        // Only drawing is skipped. HitIn does not look at alpha, so a fully transparent graphic
        // can still take the pointer.
        if (placement.alpha <= 0) return;
        painter.SetClip(placement.clip);
        graphic.Guarded([&] { graphic.Draw(painter, placement); });
    });
    // Leaves neither this canvas's last clip nor its scale behind for whatever is painted next.
    painter.SetClip({{}, Screen::Size()});
    painter.SetRestingScale(0);
}

void Canvas::OnEnable() {
    enabled_canvases->emplace_back(this);
    Fit();
}

void Canvas::OnDisable() { std::erase(*enabled_canvases, this); }

const Canvas* Canvas::Outer() const {
    return object().Parent() != nullptr ? object().Parent()->FindInParents<Canvas>() : nullptr;
}

}  // namespace zentrail
