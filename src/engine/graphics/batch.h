#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/shader.h"

namespace zentrail {

class Texture;

/// Gathers triangles in screen pixels, and hands them to the graphics card when the way to draw them changes.
class Batch {
public:
    enum class Shape { UprightQuads, Triangles };

    Batch();

    /// Clears a target of that size. A dry batch hands nothing to the card: it serves a pass that only finds out
    /// what a frame needs.
    void Begin(Vec2 size, Color background, bool dry = false);
    void Flush();

    const Rect& ClipRect() const { return clip_; }
    void SetClip(const Rect& clip);

    /// Chooses the texture, if any, for what follows. `opaque_pixels` is the area of what follows if all of it is
    /// opaque and otherwise 0: an area that is worth a batch of its own is drawn without blending.
    void Use(const Texture* texture, float opaque_pixels = 0);

    /// Announces about how many pixels of which shapes follow; `AddQuad` does so itself. Mesa's software has a quick
    /// way for the parts of the screen that get nothing but upright quads, so much of one shape is drawn on its own.
    void Expect(Shape shape, float pixels);

    /// Three make a triangle. A texture's (0, 0) is its bottom left corner.
    void AddVertex(Vec2 position, Pixel premultiplied, Vec2 uv = {}) {
        vertices_.push_back({position, premultiplied, {Clamp01(uv.x), Clamp01(1 - uv.y)}});
    }

    void AddQuad(const Affine& to_screen, const Rect& rect, Pixel premultiplied, const Rect& uv = {});

private:
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    const Shader& ShaderNeeded() const;

    Shader placing_;
    Shader flat_;
    Shader plain_;
    Shader tinted_;
    std::vector<Vertex> vertices_;
    Vec2 size_;
    Rect clip_;
    const Texture* texture_ = nullptr;
    bool blends_ = true;
    Shape shape_ = Shape::UprightQuads;
    float pending_pixels_ = 0;
    bool dry_ = false;
};

inline Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [&](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace zentrail
