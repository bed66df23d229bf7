/*
 * Measures and draws single characters with FreeType, taking Roboto first and a second font for
 * what it lacks. Widths and kerning are shares of the font size, worked out once in font units and
 * cached, so they hold for every size. Rasterize turns an outline into a grid of coverage values
 * from 0 to 255, which Grown can widen for a border. Each font file is opened at its first use and
 * stays open until the process ends.
 */
#include "engine/graphics/font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/core/error.h"

namespace zentrail {
namespace {

constexpr const char* kBlackFile = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// The fallback has only a regular weight; its strokes are thickened by this share of the size to match.
constexpr float kFallbackThickening = 0.03f;

template <auto release>
struct Releaser {
    // Lets a unique_ptr call a C library's release function; the handle's type follows from the
    // pointer.
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// One font file. Glyphs are never hinted, so a text has the same proportions at every size.
class Face {
public:
    explicit Face(const char* file, float thickening = 0) : file_(file), thickening_(thickening) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        const bool failed = FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file, 0, &face) != 0;
        // Both handles are handed over before the throw, so that they are released when opening
        // fails.
        library_.reset(library);
        face_.reset(face);
        if (failed) throw Error("cannot open the font {}", file);
    }

    bool Has(char32_t character) const { return FT_Get_Char_Index(face_.get(), character) != 0; }

    float Advance(char32_t character) {
        const auto [entry, is_new] = advances_.try_emplace(character);
        // Thickened strokes make the character wider, so its advance grows by the same share.
        if (is_new) entry->second = Share(Load(character).metrics.horiAdvance) + thickening_;
        return entry->second;
    }

    float Kerning(char32_t first, char32_t second) {
        const auto [entry, is_new] = kernings_.try_emplace({first, second});
        if (is_new) entry->second = Share(ShapePair(first, second));
        return entry->second;
    }

    GlyphShape Rasterize(char32_t character, float size, float shift) {
        FT_GlyphSlotRec& glyph = Load(character);
        // The outline is still in font units here, so the thickening must be in them too, and come
        // before the scaling.
        FT_Outline_Embolden(&glyph.outline, std::lround(thickening_ * face_->units_per_EM));
        // FreeType wants 16.16 fixed point, and 64 units to a pixel. With 2048 units to the em and
        // a size of 32 the factor is exactly 1, or 0x10000.
        const FT_Fixed scale = std::lround(Share(64 * 0x10000) * size);
        const FT_Matrix matrix{scale, 0, 0, scale};
        FT_Outline_Transform(&glyph.outline, &matrix);
        FT_Outline_Translate(&glyph.outline, std::lround(shift * 64), 0);
        // A blank such as the space has no points and gives an empty shape.
        if (glyph.outline.n_points == 0 || FT_Render_Glyph(&glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

        const FT_Bitmap& bitmap = glyph.bitmap;
        GlyphShape shape{glyph.bitmap_left, glyph.bitmap_top, static_cast<int>(bitmap.width),
                         static_cast<int>(bitmap.rows)};
        for (int row = 0; row < shape.height; ++row) {
            // Rows are copied one at a time because the pitch may be larger than the width.
            std::copy_n(bitmap.buffer + row * bitmap.pitch, shape.width, std::back_inserter(shape.coverage));
        }
        return shape;
    }

private:
    float Share(long font_units) const { return static_cast<float>(font_units) / face_->units_per_EM; }

    FT_GlyphSlotRec& Load(char32_t character) {
        // Unscaled loading gives metrics and outlines in font units, which Share and Rasterize
        // rely on.
        if (FT_Load_Char(face_.get(), character, FT_LOAD_NO_SCALE) != 0) throw Error("the font {} is damaged", file_);
        return *face_->glyph;
    }

    /// Roboto keeps its kerning in tables that only a shaper reads.
    int ShapePair(char32_t first, char32_t second) {
        if (!shaper_) {
            const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file_));
            const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
            // The font holds its own references to the face and the blob, so the local handles may
            // go. Its scale is left at the default, units per em, so that results can go through
            // Share.
            shaper_.reset(hb_font_create(face.get()));
        }
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        const std::uint32_t pair[] = {first, second};
        hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper_.get(), buffer.get(), nullptr, 0);
        // A pair that the shaper merges into one glyph has no kerning to measure.
        if (hb_buffer_get_length(buffer.get()) != 2) return 0;
        const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
        // Kerning is what the pair changes in the first glyph's advance: 1250 instead of 1300
        // gives -50 font units.
        return hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance -
               hb_font_get_glyph_h_advance(shaper_.get(), glyph);
    }

    const char* file_;
    float thickening_;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    // Declared after the library so that it is released first; closing the library would also
    // close its faces.
    Owned<FT_FaceRec, FT_Done_Face> face_;
    Owned<hb_font_t, hb_font_destroy> shaper_;
    std::map<char32_t, float> advances_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

Face& Roboto(FontWeight weight) {
    if (weight == FontWeight::Bold) {
        static Face bold(kBoldFile);
        return bold;
    }
    static Face black(kBlackFile);
    return black;
}

Face& Fallback() {
    static Face fallback(kFallbackFile, kFallbackThickening);
    return fallback;
}

Face& FaceFor(FontWeight weight, char32_t character) {
    // The fallback is not opened until Roboto lacks a character. If neither font has it, Roboto
    // draws its sign for a missing glyph.
    return Roboto(weight).Has(character) || !Fallback().Has(character) ? Roboto(weight) : Fallback();
}

int CoverageAt(const GlyphShape& shape, int x, int y) {
    // Outside the shape counts as empty, so pixels on its border are never interior.
    return x < 0 || y < 0 || x >= shape.width || y >= shape.height ? 0 : shape.coverage[y * shape.width + x];
}

bool IsInterior(const GlyphShape& shape, int x, int y) {
    return std::min({CoverageAt(shape, x, y), CoverageAt(shape, x - 1, y), CoverageAt(shape, x + 1, y),
                     CoverageAt(shape, x, y - 1), CoverageAt(shape, x, y + 1)}) == 255;
}

/// For the pixels of a square around a pen, how far inside its rim they lie, in 255ths of a pixel.
std::vector<int> RoundPen(float radius, int reach) {
    std::vector<int> depths;
    for (int y = -reach; y <= reach; ++y) {
        // With a radius of 1.5 the middle gets 382, a pixel one step away 127 and one two steps
        // away -127.
        for (int x = -reach; x <= reach; ++x) depths.push_back(static_cast<int>(255 * (radius - std::hypot(x, y))));
    }
    return depths;
}

}  // namespace

GlyphShape GlyphShape::Grown(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    const std::vector<int> pen = RoundPen(radius, reach);
    // Room for the pen is added on all four sides; `top` counts upwards, so it grows while `left`
    // shrinks.
    GlyphShape grown{left - reach, top + reach, width + 2 * reach, height + 2 * reach};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);

    // A pixel's coverage tells how far the edge reaches into it, so it adds to the pen's radius there.
    const auto stamp = [&](int x, int y, int value) {
        for (int row = 0; row < side; ++row) {
            std::uint8_t* line = &grown.coverage[(y + row) * grown.width + x];
            const int* depths = &pen[row * side];
            // The present value is the lower bound, so overlapping stamps keep the largest. A full
            // pixel with a radius of 1.5 gives -127 + 255 = 128 two steps away, which is half
            // covered.
            for (int i = 0; i < side; ++i) line[i] = std::clamp<int>(depths[i] + value, line[i], 255);
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (IsInterior(*this, x, y)) {
                // Stamping is left to the pixels at the edge, whose pens reach beyond the shape;
                // inside, filling the pixel itself is enough. The offset is the middle of the pen
                // that `stamp` would place at (x, y).
                grown.coverage[(y + reach) * grown.width + x + reach] = 255;
            } else if (const int value = CoverageAt(*this, x, y); value > 0) {
                stamp(x, y, value);
            }
        }
    }
    return grown;
}

bool Font::CanDraw(char32_t character) {
    // FaceFor falls back on Roboto even when it lacks the character, so the chosen face is asked
    // again.
    return character >= U' ' && FaceFor(FontWeight::Black, character).Has(character);
}

float Font::Advance(FontWeight weight, char32_t character) { return FaceFor(weight, character).Advance(character); }

float Font::Kerning(FontWeight weight, char32_t first, char32_t second) {
    Face& face = Roboto(weight);
    // Both characters must come from Roboto, since kerning means nothing across two fonts.
    return face.Has(first) && face.Has(second) ? face.Kerning(first, second) : 0;
}

GlyphShape Font::Rasterize(FontWeight weight, char32_t character, float size, float shift) {
    return FaceFor(weight, character).Rasterize(character, size, shift);
}

}  // namespace zentrail
