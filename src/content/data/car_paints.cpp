/*
 * Makes each paint's sprite by editing the text of one SVG picture. The first paint's colours
 * serve as keys, which are exchanged for those of the paint at hand before a pattern is put in.
 * Colours are compared as text, so #ff8800 in the picture does not match a key of #FF8800.
 */
#include "content/data/car_paints.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace zentrail {
namespace {

constexpr std::string_view kPatternMarker = R"(<g id="pattern"/>)";
constexpr std::size_t kColorLength = std::string_view("#RRGGBB").size();

/// Base, shade and highlight as they are spelled in a picture.
using Palette = std::vector<std::string>;

Palette ReadPalette(const Json& colors) {
    if (colors.Items().size() != 3) colors.Reject("must be [base, shade, highlight]");
    return colors.Map([](const Json& color) {
        if (color.Rgb().a < 1) color.Reject("must be opaque");
        // Drops the alpha digits, if there are any: #FF8800FF becomes #FF8800.
        return color.String().substr(0, kColorLength);
    });
}

Palette ReadKeyColors(const Json& colors, std::string_view picture) {
    Palette keys = ReadPalette(colors);
    // A key that the picture lacks would leave that colour unchanged in every paint without a
    // word.
    for (const std::string& key : keys)
        if (!Contains(picture, key)) colors.Reject(fmt::format("has {}, which the picture does not use", key));
    return keys;
}

/// Works in one pass, because a new colour may be another of the keys.
std::string Recolor(std::string svg, const Palette& keys, const Palette& palette) {
    // Old and new colours are equally long, so positions stay valid. The search resumes behind the
    // '#' just handled: if red turns to blue and blue to green, a former red stays blue.
    for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        const auto key = std::ranges::find(keys, svg.substr(at, kColorLength));
        if (key != keys.end()) svg.replace(at, kColorLength, palette[key - keys.begin()]);
    }
    return svg;
}

std::string WithPattern(const std::string& svg, const Json& pattern) {
    if (!Contains(svg, kPatternMarker)) pattern.Reject(fmt::format("needs {} in the picture", kPatternMarker));
    const std::string file = Assets::Read(pattern.AssetPath());
    // Keeps what lies between the opening tag's end and the last closing tag. Without an opening
    // tag both searches yield `npos`, which the check below turns away.
    const std::size_t opened = file.find('>', file.find("<svg"));
    const std::size_t closed = file.rfind("</svg>");
    if (closed == std::string::npos || opened >= closed) pattern.Reject("must name an SVG file");
    return ReplaceAll(svg, kPatternMarker, file.substr(opened + 1, closed - opened - 1));
}

}  // namespace

std::vector<PaintSpec> ReadPaints(const Json& car) {
    const Json paints = car["paints"];
    if (paints.Items().empty()) paints.Reject("must not be empty");
    const std::string picture = Assets::Read(car["picture"].AssetPath());
    const Palette keys = ReadKeyColors(paints.Items().front()["colors"], picture);

    return paints.Map([&](const Json& paint) {
        // Recolouring comes before the pattern goes in, so the pattern keeps its own colours even
        // where they equal a key.
        std::string svg = Recolor(picture, keys, ReadPalette(paint["colors"]));
        if (paint.Has("pattern")) svg = WithPattern(svg, paint["pattern"]);
        return PaintSpec{
            .sprite = Sprite::FromSvg(car["name"].String() + "_" + paint["name"].String(), svg),
            .color = paint["colors"].Items().front().Rgb(),
            .coin_price = paint["price"].Count(),
            .special = paint["special"].Bool(),
        };
    });
}

}  // namespace zentrail
