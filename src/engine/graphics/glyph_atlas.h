#pragma once

#include <compare>
#include <deque>
#include <map>

#include "engine/core/math.h"
#include "engine/graphics/font.h"
#include "engine/graphics/texture.h"

namespace zentrail {

/// The glyphs drawn so far, in white, packed row by row into a few large textures.
class GlyphAtlas {
public:
    /// The largest font size in pixels; larger text is scaled up from it.
    static constexpr float kLargestSize = 480;

    /// Lengths are in pixels.
    struct Key {
        char32_t character;
        FontWeight weight;
        float size;
        float outline;
        float shift;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        /// Null for a blank.
        const Texture* page = nullptr;
        Rect uv = {};

        /// In pixels from the pen.
        Rect rect = {};
    };

    /// Valid until the frame ends.
    const Entry& Get(const Key& key);

    /// Starts afresh when old glyphs have piled up.
    void EndFrame();

private:
    Entry Add(const GlyphShape& shape);
    void MakeRoom(int width, int height);

    std::map<Key, Entry> entries_;
    std::deque<Texture> pages_;
    int row_x_ = 0;
    int row_y_ = 0;
    int row_height_ = 0;
};

}  // namespace zentrail
