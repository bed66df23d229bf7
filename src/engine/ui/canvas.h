#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace zentrail {

/// The root of a user interface. It keeps its object's rectangle over the whole screen, scaled so that the reference
/// area always fits: at 4:3 that rectangle is 1920 × 1440, at 21:9 it is 2520 × 1080.
/// A canvas inside another one scales nothing and only gives its part of the tree a sorting order of its own.
class Canvas : public Component {
public:
    using Visitor = std::function<void(Graphic&, const Placement&)>;

    /// Higher is in front. A canvas below 0 lies behind the world.
    int sorting_order = 0;

    explicit Canvas(int order = 0) : sorting_order(order) { Mark(kCanvas); }

    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 resolution);

    /// Screen pixels to a reference unit.
    float ScaleFactor() const;

    /// Sizes the object for the screen. The engine does this every frame; a builder may want it done sooner.
    void Fit();
    static void FitAll();

    /// The enabled canvases from back to front; of two with one order, the one enabled first is behind.
    static std::vector<Canvas*> All();

    /// Visits the enabled graphics on active objects from back to front, on this canvas or on all.
    void Visit(const Visitor& visit) const;
    static void VisitAll(const Visitor& visit);

    /// The topmost graphic at a screen point that takes pointers, or null.
    static Graphic* GraphicAt(Vec2 point);

    void Draw(Painter& painter) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    const Canvas* Outer() const;

    Vec2 reference_{1920, 1080};
};

}  // namespace zentrail
