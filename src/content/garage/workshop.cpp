#include "content/garage/workshop.h"

#include "content/kit/kit.h"

namespace zentrail::workshop {
namespace {

/// Cars stand at this share of the room's height, and this far above it.
constexpr Vec2 kStand{0.5f, 0.35f};
constexpr float kStandRise = 76;
constexpr float kFloorDepth = 104;

kit::Widget<Image> Prop(kit::Parent parent, const std::string& name) {
    const Sprite sprite = Sprite::Load("art/garage/" + name + ".svg");
    auto prop = kit::Icon(parent, sprite, sprite.Size()).Named(name);
    prop->fit = Image::Fit::Stretch;
    return prop;
}

}  // namespace

void Floor(kit::Parent room) {
    auto floor = kit::Block(room, theme::kBackground).Named("Floor");
    floor.Span({kit::kBottomLeft, {1, kStand.y}}, {.top = -kStandRise - kFloorDepth});
    Prop(floor, "skirting").AlongTop(64, -64)->fit = Image::Fit::Tile;
}

void Furniture(kit::Parent room) {
    // Places are from the foot of the wall; the outer two show only on a wide screen.
    constexpr std::pair<const char*, Vec2> kProps[] = {
        {"toolboard", {-490, 158}}, {"shelf", {452, 172}}, {"tyres", {-1130, 76}}, {"toolchest", {1120, 76}}};
    for (const auto& [name, place] : kProps) Prop(room, name).At(kStand, place + Vec2{0, kStandRise + kFloorDepth});
    Prop(room, "bunting").AlongTop(76)->fit = Image::Fit::Tile;
}

void Turntable(kit::Parent room) {
    Prop(room, "turntable").At(kStand, {0, kStandRise - 6});
    Prop(room, "beam").Span({kStand, kit::kTop}, {-430, 28, -430, kStandRise});
    Prop(room, "lamp").At(kit::kTop);
}

kit::Widget<> Stand(kit::Parent room, std::string name) {
    return kit::Edit(room->AddChild(std::move(name))).At(kStand, {0, kStandRise});
}

void CarShadow(kit::Parent stand) { Prop(stand, "shadow").Named("dark_bg_img").At(kit::kCenter, {0, 4}); }

}  // namespace zentrail::workshop
