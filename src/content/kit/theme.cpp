/*
 * Draws the kit's stretchable surfaces as SVG text and turns them into sprites. `Box` writes one
 * rectangle, `Plate` lays two into an outlined square, and `Sliced` wraps the shapes in a square
 * whose borders keep their size while the middle stretches. Whatever must not be distorted
 * therefore has to fit within the border.
 */
#include "content/kit/theme.h"

#include <fmt/format.h>

namespace zentrail::theme {
namespace {

constexpr float kOutline = 6;

/// The part of a sliced sprite that stretches.
constexpr float kMiddle = 16;

// Drops the alpha, which `Box` writes separately. Channels must lie within 0 to 1, as a value
// above 255 would print a third digit.
std::string Hex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                       RoundToInt(color.b * 255));
}

std::string Box(Vec2 corner, Vec2 size, float radius, Color fill) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" fill-opacity="{}"/>)", corner.x,
                       corner.y, size.x, size.y, radius, Hex(fill), fill.a);
}

Sprite Sliced(std::string_view name, float border, const std::string& shapes) {
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)",
                                        2 * border + kMiddle, shapes);
    return Sprite::FromSvg(name, svg).WithBorders(Borders::All(border));
}

/// An outlined square, with corners of that radius, for a sprite with that border.
std::string Plate(float border, float radius, Color fill, Color outline) {
    // The outline is a full square under the fill, not a ring, so a translucent fill lets its
    // colour show through. Radius 26 becomes 20 inside, which keeps the edge even round the
    // corners.
    const float side = 2 * border + kMiddle;
    const float inner = side - 2 * kOutline;
    return Box({}, {side, side}, radius, outline) + Box({kOutline, kOutline}, {inner, inner}, radius - kOutline, fill);
}

}  // namespace

Sprite Art(std::string_view name) { return Sprite::Load(fmt::format("art/ui/{}.svg", name)); }

Sprite ButtonSprite(const Tone& tone, float radius) {
    // The border includes the lip because the face ends that much higher. For radius 26 the border
    // is 38 and the side 92; the face spans 6 to 74, and its lower corners begin at 54, just where
    // the bottom border does.
    const float border = radius + kLip;
    const float side = 2 * border + kMiddle;
    const float inner = side - 2 * kOutline;
    const float gloss_inset = radius - 4;
    return Sliced("button", border,
                  Plate(border, radius, tone.lip, kInk) +
                      Box({kOutline, kOutline}, {inner, inner - kLip}, radius - kOutline, tone.face) +
                      Box({gloss_inset, 2 * kOutline}, {side - 2 * gloss_inset, 8}, 4, tone.gloss));
}

Sprite PanelSprite(Color fill, float radius, Color outline) {
    return Sliced("panel", radius, Plate(radius, radius, fill, outline));
}

Sprite RoundedSprite(float radius) {
    const float side = 2 * radius + kMiddle;
    return Sliced("rounded", radius, Box({}, {side, side}, radius, Color::White()));
}

Sprite GleamSprite() {
    constexpr float kRadius = 20;
    constexpr float kSide = 2 * kRadius + kMiddle;
    return Sliced("gleam", kRadius, Box({}, {kSide, kSide}, kRadius, Color::White().WithAlpha(0.12f)));
}

Sprite RimSprite(Color color) {
    // Drawn for a side of 2 * 34 + 16 = 84, so these numbers and the border must change together.
    // The ink covers 0 to 14 and the colour 5.75 to 14.25, leaving ink only on the outside.
    constexpr auto kShapes = R"(
        <rect x="7" y="7" width="70" height="70" rx="27" fill="none" stroke="{}" stroke-width="14"/>
        <rect x="10" y="10" width="64" height="64" rx="24" fill="none" stroke="{}" stroke-width="8.5"/>)";
    return Sliced("rim", 34, fmt::format(kShapes, Hex(kInk), Hex(color)));
}

Sprite RibbonTailSprite(const Tone& tone) {
    // The outline comes last, so that the dark fold does not cover it.
    constexpr auto kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="92" height="96">
        <path d="{0}" fill="{1}"/><path d="M50 6H86V90L50 70Z" fill-opacity=".27"/>
        <path d="{0}" fill="none" stroke="{2}" stroke-width="6" stroke-linejoin="round"/></svg>)";
    return Sprite::FromSvg("ribbon_tail", fmt::format(kSvg, "M86 6H6L32 48L6 90H86Z", Hex(tone.lip), Hex(kInk)));
}

}  // namespace zentrail::theme
