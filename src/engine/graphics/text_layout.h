#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/font.h"

namespace zentrail {

/// Where a text sits in its box.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text is set. A side of its box that is 0 does not confine it.
struct TextStyle {
    float size = 40;
    FontWeight weight = FontWeight::Black;
    Align align = Align::Center;
    bool wrap = false;

    /// Lowers the size, down to a third, until the text fits its box.
    bool shrink_to_fit = true;

    /// Obeys `<color=#RRGGBB>` and `</color>`.
    bool markup = false;

    /// From one baseline to the next, as a share of the size.
    float line_spacing = 1.2f;

    bool operator==(const TextStyle&) const = default;
};

/// What surrounds the letters. Lengths are shares of the font size; a clear colour draws nothing.
struct TextEdge {
    Color outline_color = Color::Clear();
    float outline_width = 0.1f;
    Color shadow_color = Color::Clear();
    Vec2 shadow_offset{0.02f, -0.08f};
};

/// A text broken into lines, with a place for every character.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;

        /// The pen on the baseline.
        Vec2 position = {};
        float advance = 0;

        /// Set by markup.
        std::optional<Color> color = {};
    };

    std::vector<Glyph> glyphs;
    FontWeight weight = FontWeight::Black;

    /// After shrinking.
    float font_size = 0;
    int line_count = 0;
    Rect bounds;

    static TextLayout Of(std::string_view text, const TextStyle& style, const Rect& box);
};

}  // namespace zentrail
