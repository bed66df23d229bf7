#pragma once

#include <cstdint>
#include <vector>

namespace zentrail {

enum class FontWeight { Black, Bold };

/// How much of each pixel a glyph covers, in rows from the top down.
struct GlyphShape {
    /// From the pen on the baseline to the top left corner, with y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    /// The shape with a round pen of that radius drawn along its edge.
    GlyphShape Grown(float radius) const;
};

/// The game's typeface: Roboto, and WenQuanYi Micro Hei for what Roboto lacks. Measures are shares of the font size.
class Font {
public:
    static constexpr float kCapHeight = 0.711f;

    static bool CanDraw(char32_t character);

    static float Advance(FontWeight weight, char32_t character);
    static float Kerning(FontWeight weight, char32_t first, char32_t second);

    /// At a font size in pixels, with the pen `shift` (0..1) to the right of a pixel's edge.
    static GlyphShape Rasterize(FontWeight weight, char32_t character, float size, float shift);
};

}  // namespace zentrail
