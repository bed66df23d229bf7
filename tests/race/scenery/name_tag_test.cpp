#include "race/scenery/name_tag.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

using NameTags = RaceTest;

/// Where a tag stands along one axis: over its car, or held at the low or the high edge of the tag area.
enum class At { kCar, kLow, kHigh };

float Expected(At at, float over_car, float low, float high) {
    return at == At::kCar ? over_car : (at == At::kLow ? low : high);
}

/// A tag made without the race's template, which gives its tags an offset of their own.
NameTag& PlainTag(const NameTagManager& manager, Object& target) {
    Object& holder = manager.Area().AddChild("Plain Tag");
    NameTag& tag = holder.Add<NameTag>();
    tag.canvas = holder.Add<CanvasGroup>();
    tag.ChangeTarget(target);
    return tag;
}

TEST_F(NameTags, StandOverTheirCarsWithinTheAreaAndFadeOnlyWithTheGapToThePlayer) {
    struct Case {
        const char* car;
        Vec2 from_player;
        At x, y;
        float alpha;
        bool fades = true;
        /// Not from the template: it stands off its car by the default (10, 100) reference units.
        bool plain = false;
    };
    // Several of these stand on the same spot, or on the player's own tag, and no tag may give way to another.
    const Case cases[] = {
        {"11 m ahead", {11, 0}, At::kCar, At::kCar, 0.5f},
        {"11 m ahead, again", {11, 0}, At::kCar, At::kCar, 0.5f},
        {"11 m ahead, not fading", {11, 0}, At::kCar, At::kCar, 0.3f, false},
        {"6 m ahead", {6, 0}, At::kCar, At::kCar, 0},
        {"on the player", {0, 0}, At::kCar, At::kCar, 0},
        {"4 m behind", {-4, 1}, At::kCar, At::kCar, 0},
        {"16 m ahead", {16, 0}, At::kCar, At::kCar, 1},
        {"6 m ahead, 8 m up", {6, 8}, At::kCar, At::kHigh, 0.4f},
        {"far beyond the right edge", {900, 0}, At::kHigh, At::kCar, 1},
        {"beyond the left edge", {-60, 0}, At::kLow, At::kCar, 1},
        {"above the view", {10, 200}, At::kCar, At::kHigh, 1},
        {"below the view", {10, -200}, At::kCar, At::kLow, 1},
        {"beyond the right edge and above", {900, 200}, At::kHigh, At::kHigh, 1},
        {"beyond the left edge and below", {-60, -200}, At::kLow, At::kLow, 1},
        {"11 m ahead, with the default offset", {11, 0}, At::kCar, At::kCar, 0.3f, false, true},
    };
    Enter();
    const NameTagManager& manager = *NameTagManager::Instance;
    std::vector<std::pair<Object*, NameTag*>> tags;
    for (const Case& row : cases) {
        Object& rival = Scenes::Spawn(row.car);
        NameTag& tag = row.plain ? PlainTag(manager, rival) : manager.CreateNameTag(rival, row.car, row.fades);
        // Only the fading may move a tag's alpha away from this.
        tag.canvas->alpha = 0.3f;
        tags.emplace_back(&rival, &tag);
    }
    for (int frame = 0; frame < 3; ++frame) {
        for (std::size_t i = 0; i < tags.size(); ++i) {
            tags[i].first->SetPosition(car().Position() + Vec3(cases[i].from_player, 0));
        }
        pilot.Frame();
    }

    const Rect area = manager.Area().WorldRect();
    const float scale = manager.Canvas().ScaleFactor();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const auto& [rival, tag] = tags[i];
        const Case& row = cases[i];
        const Vec2 offset = row.plain ? Vec2{10, 100} : tag->Offset.xy();
        const Vec2 over_car = manager.Camera().WorldToScreen(rival->Position()).xy() + offset * scale;
        const Vec2 place = tag->object().Position().xy();
        EXPECT_NEAR(place.x, Expected(row.x, over_car.x, area.min.x, area.max.x), 0.5f) << row.car;
        EXPECT_NEAR(place.y, Expected(row.y, over_car.y, area.min.y, area.max.y), 0.5f) << row.car;
        EXPECT_NEAR(tag->canvas->alpha, row.alpha, 0.01f) << row.car;
    }
}

}  // namespace
}  // namespace zentrail
