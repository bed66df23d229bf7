/*
 * Turns a text into glyphs with places in a box. Measure decodes it, obeys markup and takes
 * advances at size 1, so one measuring serves every size tried. FittingSize breaks the text anew
 * at each size until it fits, then Of breaks it at the chosen size and places it line by line.
 * Lines are spans into the measured glyphs, which must therefore outlive each Paragraph.
 */
#include "engine/graphics/text_layout.h"

#include <limits>
#include <span>

#include "engine/core/strings.h"

namespace zentrail {
namespace {

using Glyph = TextLayout::Glyph;
using Line = std::span<const Glyph>;

// Room on a side that does not confine the text; every finite width or height passes the
// comparison with it.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kSmallestShare = 1.0f / 3;
constexpr float kShrinkStep = 0.96f;

/// Obeys the colour tag that `text` starts with and gives its length; 0 when there is none.
std::size_t TakeTag(std::u32string_view text, std::vector<Color>& colors) {
    constexpr std::u32string_view kOpen = U"<color=";
    constexpr std::u32string_view kClose = U"</color>";
    if (text.starts_with(kClose) && !colors.empty()) {
        colors.pop_back();
        return kClose.size();
    }
    // A closing tag with no colour open also ends up here, gives 0 and is shown as ordinary text.
    const std::size_t end = text.starts_with(kOpen) ? text.find(U'>') : text.npos;
    if (end == text.npos) return 0;
    const std::optional<Color> color = Color::Parse(EncodeUtf8(text.substr(kOpen.size(), end - kOpen.size())));
    if (!color) return 0;
    colors.push_back(*color);
    return end + 1;
}

/// The characters with their advances at size 1.
std::vector<Glyph> Measure(std::string_view text, const TextStyle& style) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Glyph> glyphs;
    std::vector<Color> colors;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::size_t tag = style.markup ? TakeTag(rest, colors) : 0;
        const char32_t character = rest.front();
        rest.remove_prefix(std::max<std::size_t>(tag, 1));
        if (tag > 0) continue;

        // Kerning goes onto the earlier glyph's advance, which shifts the later one. A newline has
        // no advance and takes none.
        if (!glyphs.empty() && glyphs.back().advance > 0) {
            glyphs.back().advance += Font::Kerning(style.weight, glyphs.back().character, character);
        }
        Glyph& glyph = glyphs.emplace_back(Glyph{.character = character});
        // Control characters keep an advance of 0, so a newline adds no width to its line.
        if (character >= U' ') glyph.advance = Font::Advance(style.weight, character);
        if (!colors.empty()) glyph.color = colors.back();
    }
    return glyphs;
}

/// Chinese and Japanese are written without blanks, and break between almost any two characters.
bool IsUnspaced(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" !?.,:;)%、。，．！？：；）」』】ー…ゃゅょっャュョッァィゥェォ";
    constexpr std::u32string_view kNeverLast = U"(（「『【";
    // Comes before the rule that allows breaks, so closing punctuation does not start a line even
    // after a blank. Blanks are listed too, which keeps a run of them at the end of the line
    // above.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || IsUnspaced(before) || IsUnspaced(after);
}

/// Blanks at the end do not count.
float WidthOf(Line line) {
    float pen = 0;
    float width = 0;
    for (const Glyph& glyph : line) {
        pen += glyph.advance;
        if (glyph.character > U' ') width = pen;
    }
    return width;
}

// A text cut into lines for a given room, both measured at size 1. The lines hold every glyph,
// including blanks and newlines.
struct Paragraph {
    std::vector<Line> lines;
    float width = 0;

    /// A word was longer than a line.
    bool cuts_word = false;

    Paragraph(Line text, float room) {
        // Noted before the loop uses up the text. An empty text gets one empty line and "a\n" gets
        // two, so the line after the last newline counts in the height.
        const bool ends_in_newline = text.empty() || text.back().character == U'\n';
        while (!text.empty()) {
            // The length is at least 1 for a text that is not empty, so the loop ends.
            lines.push_back(text.first(FirstLineLength(text, room)));
            width = std::max(width, WidthOf(lines.back()));
            text = text.subspan(lines.back().size());
        }
        if (ends_in_newline) lines.emplace_back();
    }

    // The first line counts as 1 and each further one as the spacing: 3 lines at 1.2 are 3.4 high.
    float Height(const TextStyle& style) const { return 1 + style.line_spacing * static_cast<float>(lines.size() - 1); }

    // Goes on until a glyph passes the room, then returns to the last place where a break is
    // allowed. With advances of 1 and a room of 4, "to sea" gives 3, blank included; "seaside" has
    // no such place, so it is cut at 4 and cuts_word is set.
    std::size_t FirstLineLength(Line text, float room) {
        std::size_t last_break = 0;
        float pen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i].character == U'\n') return i + 1;
            if (i > 0 && MayBreakBetween(text[i - 1].character, text[i].character)) last_break = i;
            pen += text[i].advance;
            // A blank may hang over the edge, as it does not count in the width. The first glyph
            // is taken even when it is wider than the room, or no line would ever advance.
            if (pen <= room || i == 0 || text[i].character == U' ') continue;
            cuts_word |= last_break == 0;
            return last_break > 0 ? last_break : i;
        }
        return text.size();
    }
};

Paragraph Break(Line text, const TextStyle& style, Vec2 room, float size) {
    // Advances are at size 1, so the room is scaled down instead: 300 wide at size 40 leaves 7.5.
    return {text, style.wrap ? room.x / size : kUnbounded};
}

float FittingSize(Line text, const TextStyle& style, Vec2 room) {
    float size = style.size;
    // Steps down by 4% at a time, as from 40 to 38.4, and stops before falling below a third. The
    // last size is returned even if the text still does not fit.
    for (; style.shrink_to_fit && size * kShrinkStep >= style.size * kSmallestShare; size *= kShrinkStep) {
        const Paragraph paragraph = Break(text, style, room, size);
        if (!paragraph.cuts_word && paragraph.width * size <= room.x && paragraph.Height(style) * size <= room.y) break;
    }
    return size;
}

/// The point of the box, and of the text, that an alignment brings together.
Vec2 AnchorOf(Align align) {
    // Relies on Align listing its values row by row from the top left. Right is 5, which gives x =
    // 1 and y = 0.5.
    const int index = static_cast<int>(align);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const Rect& box) {
    const std::vector<Glyph> measured = Measure(text, style);
    const Vec2 room{box.Width() > 0 ? box.Width() : kUnbounded, box.Height() > 0 ? box.Height() : kUnbounded};
    const float size = FittingSize(measured, style, room);
    const Paragraph paragraph = Break(measured, style, room, size);

    const Vec2 anchor = AnchorOf(style.align);
    const Vec2 extent = Vec2{paragraph.width, paragraph.Height(style)} * size;
    const Vec2 corner = box.At(anchor) - extent * anchor;
    TextLayout layout{.weight = style.weight,
                      .font_size = size,
                      .line_count = static_cast<int>(paragraph.lines.size()),
                      .bounds = {corner, corner + extent}};

    // Capitals are centred in their line, which is what looks centred on a button.
    float baseline = layout.bounds.max.y - size * (1 + Font::kCapHeight) / 2;
    for (const Line line : paragraph.lines) {
        // Each line is aligned by its own visible width, so blanks at its end do not push centred
        // or right-aligned letters to the left.
        float pen = box.At(anchor).x - WidthOf(line) * size * anchor.x;
        for (const Glyph& glyph : line) {
            layout.glyphs.push_back({glyph.character, {pen, baseline}, glyph.advance * size, glyph.color});
            pen += glyph.advance * size;
        }
        baseline -= style.line_spacing * size;
    }
    return layout;
}

}  // namespace zentrail
