/*
 * Checks line breaking, shrinking, colour markup and font coverage on finished layouts, without
 * drawing. LinesOf turns positioned glyphs back into text for comparison.
 */
#include "engine/graphics/text_layout.h"

#include <gmock/gmock.h>

#include "engine/core/strings.h"

namespace zentrail {
namespace {

using Lines = std::vector<std::string>;

// A new line starts wherever a glyph's y differs from the one before it. Spaces and control
// characters are dropped, hence "onetwo".
Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const TextLayout::Glyph& glyph = layout.glyphs[i];
        if (i == 0 || glyph.position.y != layout.glyphs[i - 1].position.y) lines.emplace_back();
        if (glyph.character > U' ') lines.back() += EncodeUtf8({&glyph.character, 1});
    }
    return lines;
}

TEST(TextLayoutTest, BreaksLinesAsEachScriptDoes) {
    // At size 10 an ideograph is 10 wide, so four fit into 43. A full stop may not begin a line
    // and takes the character before it along; Korean breaks at the space, and a long word without
    // one breaks inside.
    const std::pair<const char*, Lines> cases[] = {
        {"one two three", {"onetwo", "three"}},
        {"a\nb", {"a", "b"}},
        {"WWWWWW", {"WWWW", "WW"}},
        {"一二三四五六", {"一二三四", "五六"}},
        {"一二三四。五", {"一二三", "四。五"}},
        {"가나 다라마", {"가나", "다라마"}},
    };
    const TextStyle style{.size = 10, .wrap = true, .shrink_to_fit = false};
    for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(TextLayout::Of(text, style, {{}, {43, 0}})), lines);
}

TEST(TextLayoutTest, ShrinksJustEnoughAndKeepsWordsWhole) {
    const Rect box{{0, 0}, {200, 300}};
    // The word is too wide at 60. Although wrapping is on, it must shrink to fill 190 to 200 of
    // the width instead of being split.
    const TextLayout layout = TextLayout::Of("CHAMPIONSHIP", {.size = 60, .align = Align::TopRight, .wrap = true}, box);
    EXPECT_EQ(layout.line_count, 1);
    EXPECT_NEAR(layout.bounds.Width(), 195, 5);
    EXPECT_NEAR(Distance(layout.bounds.max, box.max), 0, 0.01);
    EXPECT_EQ(TextLayout::Of("GO", {.size = 60}, box).font_size, 60);
}

TEST(TextLayoutTest, ObeysMarkupOnlyWhenAskedTo) {
    const char* text = "a<color=#FF0000>b</color>c<color=x>";
    EXPECT_EQ(LinesOf(TextLayout::Of(text, {}, {})), Lines{text});

    const TextLayout layout = TextLayout::Of(text, {.markup = true}, {});
    // The unreadable colour tag stays as plain text, and the valid pair leaves no glyphs behind.
    ASSERT_EQ(LinesOf(layout), Lines{"abc<color=x>"});
    EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(layout.glyphs[2].color, std::nullopt);
}

TEST(FontTest, KnowsWhatItCanDrawAndKerns) {
    for (const char32_t character : std::u32string_view(U"AЖệ한あ车")) EXPECT_TRUE(Font::CanDraw(character));
    for (const char32_t character : std::u32string_view(U"\n🚗")) EXPECT_FALSE(Font::CanDraw(character));
    EXPECT_LT(Font::Kerning(FontWeight::Black, U'A', U'V'), 0);
}

}  // namespace
}  // namespace zentrail
