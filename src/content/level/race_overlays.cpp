#include "content/level/race_overlays.h"

#include "content/kit/sorting.h"
#include "content/kit/theme.h"
#include "content/level/race_order.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "race/scenery/name_tag.h"

namespace zentrail {
namespace {

constexpr Color kPaper = Color::Hex(0xF2F3EE);
constexpr Vec2 kTagSize{280, 44};
constexpr Vec2 kNamePlace{0, 14};
constexpr Vec2 kBelowName{0, -18};

/// Points down at a tag's car, or sideways from beside the name at one that is out of view.
class TagPointer : public Component {
    void OnLateFrame() override {
        const auto& tag = object().Parent()->Get<NameTag>();
        if (tag.Side() == std::exchange(side_, tag.Side())) return;
        const auto side = static_cast<float>(tag.Side());
        const float reach = std::min(tag.nameText->PreferredSize().x, kTagSize.x) / 2 + 18;
        object().SetLocalPosition(side_ == 0 ? kBelowName : Vec2{side * reach, kNamePlace.y});
        object().SetLocalRotation(90 * side);
    }

    int side_ = 0;
};

void NameTagTemplate(Object& root) {
    auto& tag = root.Add<NameTag>();
    tag.Offset = {0, 150};
    tag.canvas = root.Add<CanvasGroup>();
    tag.canvas->takes_pointer = false;

    Object& name = root.AddChild("Name");
    name.layout.size = kTagSize;
    name.SetLocalPosition(kNamePlace);
    tag.nameText = name.Add<Text>("", TextStyle{.size = 34});
    tag.nameText->color = kPaper;
    name.Add<Outline>(theme::kInk);

    Object& pointer = root.AddChild("Pointer");
    pointer.layout.size = {28, 21};
    pointer.SetLocalPosition(kBelowName);
    pointer.Add<TagPointer>();
    pointer.Add<Image>(Sprite::Load("art/race/name_pointer.svg"));
}

void AddCaption(Object& hint, std::string text, Vec2 position, float size, Color color) {
    Object& caption = hint.AddChild("Caption");
    caption.SetLocalPosition(position);
    auto& lettering =
        caption.Add<TextRenderer>(std::move(text), TextStyle{.size = size}, Vec2{}, race_order::kLessonHint);
    lettering.color = color;
    lettering.edge = {.outline_color = theme::kInk, .shadow_color = theme::kInk};
}

}  // namespace

void NameTagLayer(Object& root) {
    // Beneath the popups, the result's among them, which the tags stay under for as long as the race scene lasts.
    root.Add<Canvas>(sorting::kScreen);

    // A tag at the edge of this area is still whole, and clear of the counters above and the pedals below.
    Object& area = root.AddChild("Area");
    area.layout = {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-kTagSize.x - 72, -620}};
    area.Add<NameTagManager>().tag_template = {"NameTag", NameTagTemplate};
}

Object& RotationHint(Object& parent) {
    Object& hint = parent.AddChild("Rotation Hint");
    hint.Add<SpriteRenderer>(Sprite::Load("art/race/rotate_hint.svg"), Vec2{13, 13}, race_order::kLessonHint);
    AddCaption(hint, "LEVEL THE CAR!", {0, -6.3f}, 1.4f, kPaper);
    AddCaption(hint, "BRAKE", {-8.2f, 0}, 1.1f, Color::Hex(0xFF8552));
    AddCaption(hint, "GAS", {7.6f, 0}, 1.1f, Color::Hex(0x9DE673));
    hint.SetActive(false);
    return hint;
}

}  // namespace zentrail
