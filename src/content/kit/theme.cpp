#include "content/kit/theme.h"

#include <fmt/format.h>

namespace zentrail::theme {
namespace {

constexpr float kOutline = 6;

/// The part of a sliced sprite that stretches.
constexpr float kMiddle = 16;

std::string Box(Vec2 corner, Vec2 size, float radius, Color fill) {
    return fmt::format(
        R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="#{:02X}{:02X}{:02X}" fill-opacity="{}"/>)",
        corner.x, corner.y, size.x, size.y, radius, RoundToInt(fill.r * 255), RoundToInt(fill.g * 255),
        RoundToInt(fill.b * 255), fill.a);
}

Sprite Sliced(std::string_view name, float border, const std::string& shapes) {
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)",
                                        2 * border + kMiddle, shapes);
    return Sprite::FromSvg(name, svg).WithBorders(Borders::All(border));
}

/// An outlined square, with corners of that radius, for a sprite with that border.
std::string Plate(float border, float radius, Color fill, Color outline) {
    const float side = 2 * border + kMiddle;
    const float inner = side - 2 * kOutline;
    return Box({}, {side, side}, radius, outline) + Box({kOutline, kOutline}, {inner, inner}, radius - kOutline, fill);
}

}  // namespace

Sprite Art(std::string_view name) { return Sprite::Load(fmt::format("art/ui/{}.svg", name)); }

Sprite ButtonSprite(const Tone& tone, float radius) {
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

}  // namespace zentrail::theme
