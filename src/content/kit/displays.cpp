/*
 * Builds the parts of the kit that only show something: texts, icons, turning rays, progress bars
 * and stars. The larger ones are put together from Icon and Block, and what callers have to change
 * later is returned to them.
 */
#include "content/kit/kit.h"
#include "engine/ui/shadow.h"

namespace zentrail::kit {
namespace {

constexpr int kStarCount = 3;
constexpr float kLineHeight = 1.3f;

}  // namespace

// The height follows the font, so a size of 40 gives a label 52 high. The width is left to the
// caller or the layout around it.
Widget<Text> Label(Parent parent, std::string text, float font_size) {
    Widget label(parent->AddChild("Label").Add<Text>(std::move(text), TextStyle{.size = font_size}));
    return label.Height(font_size * kLineHeight)
        .Tinted(theme::kText)
        .With<Shadow>(theme::kInk)
        .With<Outline>(theme::kInk);
}

Widget<Text> Paragraph(Parent parent, std::string text, Vec2 size, float font_size) {
    const TextStyle style{.size = font_size, .weight = FontWeight::Bold, .wrap = true, .line_spacing = kLineHeight};
    Widget paragraph(parent->AddChild("Paragraph").Add<Text>(std::move(text), style));
    return paragraph.Size(size.x, size.y).Tinted(theme::kText);
}

Widget<Image> Icon(Parent parent, std::string_view icon, float size) {
    return Icon(parent, theme::Art(icon), {size, size});
}

Widget<Image> Icon(Parent parent, Sprite sprite, Vec2 size) {
    Widget icon(parent->AddChild("Icon").Add<Image>(sprite, Image::Fit::KeepAspect));
    // Icons often lie on buttons, and the press has to reach the button beneath.
    icon->takes_pointer = false;
    return icon.Size(size.x, size.y);
}

Widget<Image> Rays(Parent parent, float size, Color color) {
    return Icon(parent, "rays", size).Named("Rays").Tinted(color).With<Spin>(18.0f);
}

// The glow and the rays are as large as the stage is high, with the rays on top. Whatever the
// caller adds comes in front of both.
Widget<Image> Showcase(Parent parent, Vec2 size) {
    auto stage = Well(parent, size);
    Icon(stage, "glow", size.y).Tinted(theme::kGold.WithAlpha(0.4f));
    Rays(stage, size.y);
    return stage;
}

Widget<Image> Spinner(Parent parent, float size) {
    return Icon(parent, "spinner", size).Named("Spinner").With<Spin>(300.0f);
}

// The filling's radius is smaller by the rim, which keeps both curves parallel. At 700 × 64 the
// rim is round(64 / 6) = 11, so the lane is 42 high and the filling's radius is 32 - 11 = 21, just
// half of that.
Widget<ScrollBar> ProgressBar(Parent parent, Vec2 size, Color fill) {
    const float rim = std::round(size.y / 6);
    auto track = Block(parent, theme::kNight).Named("Progress").At(kCenter).Size(size.x, size.y);
    track->sprite = theme::RoundedSprite(size.y / 2);
    auto filling = Block(Group(track, "Lane").Fill(rim), fill).Named("Fill");
    filling->sprite = theme::RoundedSprite(size.y / 2 - rim);
    track->takes_pointer = filling->takes_pointer = false;

    Widget bar(track.Add<ScrollBar>());
    bar->handle = filling;
    bar->SetSize(0);
    // A ScrollBar serves here only to size the filling; switched off, it is not for the player to
    // drag.
    bar->SetEnabled(false);
    return bar;
}

// Each slot holds a gold star over an empty one, so hiding the gold one is enough to show the
// other. With `earned` at 2, the stars 0 and 1 are gold; 0 shows none and 3 or more shows all.
Stars StarRow(Parent parent, int earned, float star_size) {
    Stars stars{Row(parent, star_size / 12).Named("Stars"), {}, {}};
    for (int index = 0; index < kStarCount; ++index) {
        auto slot = Edit(stars.object().AddChild("Star")).Size(star_size, star_size);
        stars.empty.push_back(Icon(slot, "star_empty").Fill());
        stars.filled.push_back(Icon(slot, "star_gold").Fill());
        stars.filled.back()->SetActive(index < earned);
    }
    return stars;
}

}  // namespace zentrail::kit
