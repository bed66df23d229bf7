#include "race/scenery/name_tag.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace zentrail {
namespace {

/// Reference units a second.
constexpr float kDodgingSpeed = 500;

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
    spot_ = place + Vec2::Up() * WayAround(place);
    aside_ = MoveTowards(aside_, spot_.y - place.y, kDodgingSpeed * scale * Time::Delta());
    object().SetPosition(place + Vec2::Up() * aside_);

    if (!fade || !FadeReference) return;
    const float gap = Distance(target->Position().xy(), FadeReference->Position().xy());
    canvas->alpha = InverseLerp(minOpacityDistance, maxOpacityDistance, gap);
}

float NameTag::WayAround(Vec2 place) const {
    const NameTagManager& manager = *NameTagManager::Instance;
    const Vec2 gap = room * manager.Canvas().ScaleFactor();
    const auto older = std::span(manager.Area().Children()).first(object().SiblingIndex());
    const auto obstacle_at = [&](float y) {
        return std::ranges::find_if(older, [&](const Object* other) {
            const NameTag& tag = other->Get<NameTag>();
            return tag.canvas->alpha > 0 && std::abs(tag.spot_.x - place.x) < gap.x &&
                   std::abs(tag.spot_.y - y) < gap.y - 1;
        });
    };
    const auto first_free = [&](float step) {
        float y = place.y;
        for (auto tag = obstacle_at(y); tag != older.end(); tag = obstacle_at(y))
            y = (*tag)->Get<NameTag>().spot_.y + step;
        return y;
    };
    const auto area = manager.Area().WorldRect();
    const float above = first_free(gap.y);
    return (above <= area.max.y ? above : std::max(first_free(-gap.y), area.min.y)) - place.y;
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
