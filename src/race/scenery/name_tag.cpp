#include "race/scenery/name_tag.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace zentrail {
namespace {

/// How far to one side of its tag a car must be for the tag to count as waiting at an edge, in reference units.
constexpr float kBeside = 120;

}  // namespace

void NameTag::ChangeName(const std::string& name) { nameText->text = name; }
void NameTag::ChangeColor(Color color) { nameText->color = color; }

// After the camera has moved, or the tag would trail its car by a frame.
void NameTag::OnLateFrame() {
    if (!target) return;
    const NameTagManager& manager = *NameTagManager::Instance;
    const Vec2 car_on_screen = manager.Camera().WorldToScreen(target->Position()).xy();
    const float scale = manager.Canvas().ScaleFactor();
    const Vec3 wanted = Vec3(car_on_screen) + Offset * scale;
    const Vec2 place = manager.Area().WorldRect().Clamp(wanted.xy());
    object().SetPosition({place, wanted.z});
    const float beyond = car_on_screen.x - place.x;
    side_ = std::abs(beyond) < kBeside * scale ? 0 : (beyond < 0 ? -1 : 1);

    if (!fade || !FadeReference) return;
    const float gap = Distance(target->Position().xy(), FadeReference->Position().xy());
    canvas->alpha = InverseLerp(minOpacityDistance, maxOpacityDistance, gap);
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
