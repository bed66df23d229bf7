#include "race/scenery/name_tag.h"

#include <algorithm>
#include <span>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace zentrail {
namespace {

/// Reference units a second.
constexpr float kDodgingSpeed = 500;

/// Boxes that only touch are not in each other's way.
Rect Clear(const Rect& box) { return box.Grown(-0.5f); }

}  // namespace

void NameTag::ChangeName(const std::string& name) { nameText->text = name; }
void NameTag::ChangeColor(Color color) { nameText->color = color; }

// After the camera has moved, or the tag would trail its car by a frame.
void NameTag::OnLateFrame() {
    if (!target) return;
    const NameTagManager& manager = *NameTagManager::Instance;
    const Vec2 car_on_screen = manager.Camera().WorldToScreen(target->Position()).xy();
    const float scale = manager.Canvas().ScaleFactor();
    const Vec2 place = manager.Area().WorldRect().Clamp(car_on_screen + Offset * scale);
    const float beyond = car_on_screen.x - place.x;
    side_ = std::abs(beyond) < room.x / 2 * scale ? 0 : (beyond < 0 ? -1 : 1);

    const std::vector<Rect> obstacles = Obstacles();
    const std::optional<Vec2> spot = FreeSpot(place, obstacles);
    const float wanted = spot.value_or(place).y - place.y;
    aside_ = MoveTowards(aside_, wanted, kDodgingSpeed * scale * Time::Delta());
    object().SetPosition(place + Vec2::Up() * aside_);
    // A tag glides to its spot while the way is clear, and jumps there when gliding would cover something, so that
    // no two tags on show ever overlap. One that comes out of hiding starts at its spot.
    if (!shown_ || std::ranges::any_of(obstacles, [&](const Rect& other) { return other.Overlaps(Clear(Box())); })) {
        aside_ = wanted;
        object().SetPosition(place + Vec2::Up() * aside_);
    }

    // With no room left, a tag waits out of sight rather than covering another.
    float alpha = spot ? 1 : 0;
    if (fade && FadeReference) {
        const float gap = Distance(target->Position().xy(), FadeReference->Position().xy());
        alpha = std::min(alpha, InverseLerp(minOpacityDistance, maxOpacityDistance, gap));
    }
    canvas->alpha = alpha;
    shown_ = alpha > 0;
}

Rect NameTag::Box() const {
    return Rect::Around(object().Position().xy(), room * NameTagManager::Instance->Canvas().ScaleFactor());
}

std::optional<Vec2> NameTag::FreeSpot(Vec2 place, const std::vector<Rect>& obstacles) const {
    const Vec2 size = room * NameTagManager::Instance->Canvas().ScaleFactor();
    const auto first_free = [&](float direction) {
        Vec2 spot = place;
        while (true) {
            const Rect box = Clear(Rect::Around(spot, size));
            const auto hit = std::ranges::find_if(obstacles, [&](const Rect& other) { return other.Overlaps(box); });
            if (hit == obstacles.end()) return spot;
            spot.y = direction > 0 ? hit->max.y + size.y / 2 : hit->min.y - size.y / 2;
        }
    };
    const Rect area = NameTagManager::Instance->Area().WorldRect();
    if (const Vec2 above = first_free(1); above.y <= area.max.y) return above;
    if (const Vec2 below = first_free(-1); below.y >= area.min.y) return below;
    return std::nullopt;
}

std::vector<Rect> NameTag::Obstacles() const {
    const NameTagManager& manager = *NameTagManager::Instance;
    std::vector<Rect> obstacles;
    for (const NameTagKeepOut* keep_out : *NameTagKeepOut::all)
        obstacles.push_back(keep_out->OnScreen(manager.Camera()));
    for (const Object* other : std::span(manager.Area().Children()).first(object().SiblingIndex())) {
        const NameTag& tag = other->Get<NameTag>();
        if (tag.shown_) obstacles.push_back(tag.Box());
    }
    return obstacles;
}

Rect NameTagKeepOut::OnScreen(const Camera& camera) const {
    const Vec3 origin = object().Position();
    const Vec2 corner = camera.WorldToScreen(origin + Vec3(area.min, 0)).xy();
    const Vec2 opposite = camera.WorldToScreen(origin + Vec3(area.max, 0)).xy();
    return Rect{corner, corner}.Including(opposite);
}

NameTag& NameTagManager::CreateNameTag(Object& target, const std::string& playerName, bool fade) const {
    auto& tag = Scenes::Instantiate(tag_template, &Area()).Get<NameTag>();
    tag.ChangeTarget(target);
    tag.ChangeName(playerName);
    tag.ChangeFade(fade);
    return tag;
}

NameTag& NameTagManager::CreateNameTag(Object& target, const std::string& playerName, bool fade, Color color) const {
    NameTag& tag = CreateNameTag(target, playerName, fade);
    tag.ChangeColor(color);
    return tag;
}

void NameTagManager::OnCreate() {
    Instance = this;
    camera_ = Camera::Main();
    canvas_ = object().FindInParents<zentrail::Canvas>();
}

}  // namespace zentrail
