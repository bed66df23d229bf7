/*
 * Draws the drive in layers from back to front: sky, glow, mountains, hills, ground and car. The
 * car keeps its place while the strips roll past it. Depth comes from their speed shares: at 700
 * units a second the mountains move at 28, the hills at 175 and the ground at the full 700.
 */
#include "content/popups/rolling_landscape.h"

#include "content/garage/car_picture.h"
#include "content/kit/kit.h"
#include "content/kit/motion.h"

namespace zentrail {
namespace {

constexpr float kSpeed = 700;

/// A strip of scenery that stands `bottom` above the screen's lower edge and rolls by at a share of the car's speed.
void Scenery(Object& root, std::string_view art, float bottom, float speed_share) {
    const Sprite sprite = theme::Art(art);
    const Vec2 tile = sprite.Size();
    // The strip reaches one tile past the right edge, so a shift of up to a tile's width does not
    // bare the screen there.
    auto strip =
        kit::Icon(root, sprite, {})
            .Span({kit::kBottomLeft, kit::kBottomRight}, {.top = -bottom - tile.y, .right = -tile.x, .bottom = bottom});
    strip.With<kit::Roll>(kSpeed * speed_share, tile.x)->fit = Image::Fit::Tile;
}

void Buggy(Object& root, float car_x) {
    auto car = CarPicture(root, 0, {560, 400}).At(kit::kBottom, {car_x, kRollingGroundHeight - 8});
    kit::Edit(car->bodies.front()).With<kit::Bob>(Vec2{0, 5}, 0.45f);
    for (const Ref<Image>& wheel : car->wheels) {
        // Speed over radius gives a roll without slipping: a wheel 100 high turns at 700 / 50 = 14
        // radians a second, about 802 degrees.
        kit::Edit(wheel).With<kit::Spin>(Degrees(kSpeed / (wheel->object().Size().y / 2)));
    }
}

}  // namespace

void RollingLandscape(Object& root, float car_x) {
    kit::Block(root, Color::White()).Fill({.bottom = kRollingGroundHeight})->sprite = theme::Art("loading/sky");
    auto glow = kit::Icon(root, "glow", 900).At(kit::kBottom, {car_x + 330, 160}).Tinted(Color::Hex(0xFFD98A, 0.8f));
    kit::Well(glow, {200, 200}, Color::Hex(0xFFF0C2))->sprite = theme::RoundedSprite(100);
    Scenery(root, "loading/mountains", kRollingGroundHeight + 40, 0.04f);
    Scenery(root, "loading/hills", kRollingGroundHeight - 10, 0.25f);
    Scenery(root, "loading/ground", 0, 1);
    Buggy(root, car_x);
}

}  // namespace zentrail
