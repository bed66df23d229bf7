/*
 * Collects triangles in one vertex list and draws them together for as long as texture, blending
 * and clip stay the same. Begin sets up the target; Use, SetClip and Expect flush what was
 * gathered before they change the state it depends on. Flush then picks the cheapest shader that
 * gives the right colours. A dry batch goes through the same decisions without calling OpenGL.
 */
#include "engine/graphics/batch.h"

#include <algorithm>

#include "engine/graphics/opengl.h"
#include "engine/graphics/texture.h"

namespace zentrail {
namespace {

/// Blending fewer pixels than this costs less than starting a new batch.
constexpr float kPixelsWorthABatch = 12'000;

/// The share of the screen that is worth a pass of its own.
constexpr float kShareWorthAPass = 0.5f;

// The colour travels as the second texture coordinate, which is where the pixel programs below
// read it.
constexpr std::string_view kPlace = R"(OPTION ARB_position_invariant;
    MOV result.texcoord[0], vertex.texcoord[0];
    MOV result.texcoord[1], vertex.color;)";
constexpr std::string_view kFlat = "MOV result.color, fragment.texcoord[1];";
constexpr std::string_view kPlain = "TEX result.color, fragment.texcoord[0], texture[0], 2D;";
constexpr std::string_view kTinted = R"(TEMP texel;
    TEX texel, fragment.texcoord[0], texture[0], 2D;
    MUL result.color, texel, fragment.texcoord[1];)";

constexpr Pixel kWhite{255, 255, 255, 255};

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

Batch::Batch()
    : placing_(Shader::Stage::Vertex, kPlace),
      flat_(Shader::Stage::Pixel, kFlat),
      plain_(Shader::Stage::Pixel, kPlain),
      tinted_(Shader::Stage::Pixel, kTinted) {}

void Batch::Begin(Vec2 size, Color background, bool dry) {
    vertices_.clear();
    size_ = size;
    clip_ = {{}, size};
    texture_ = nullptr;
    pending_pixels_ = 0;
    dry_ = dry;
    if (dry_) return;

    glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, size.x, 0, size.y, -1, 1);
    // Fits colours already multiplied by their alpha, which is what AddVertex takes.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLenum array : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY}) glEnableClientState(array);
    // Clearing obeys the scissor, so one left over from the last frame would keep part of the old
    // picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::Flush() {
    if (dry_) vertices_.clear();
    if (vertices_.empty()) return;
    const Shader& shader = ShaderNeeded();
    shader.Use();
    if (texture_ != nullptr) glBindTexture(GL_TEXTURE_2D, texture_->Id());
    // Opaque tinted pictures are too rare to be worth the hitch of a driver preparing one more way to draw.
    Switch(GL_BLEND, blends_ || &shader == &tinted_);

    const Vertex& first = vertices_.front();
    // The pointers lead straight into `vertices_`, so the list must not change until glDrawArrays
    // has read it.
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &first.position);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first.color);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &first.uv);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

const Shader& Batch::ShaderNeeded() const {
    if (texture_ == nullptr) return flat_;
    // White leaves a texel as it is, so the multiplication can be dropped if no vertex has another
    // colour.
    return std::ranges::all_of(vertices_, [](const Vertex& vertex) { return vertex.color == kWhite; }) ? plain_
                                                                                                       : tinted_;
}

void Batch::SetClip(const Rect& clip) {
    if (clip == clip_) return;
    // What was gathered so far belongs to the old clip.
    Flush();
    clip_ = clip;
    if (dry_) return;
    const int left = RoundToInt(clip.min.x);
    const int bottom = RoundToInt(clip.min.y);
    // The size comes from the rounded edges, so clips that touch still touch in whole pixels: 10.4
    // to 20.6 becomes 10 to 21, a width of 11. A negative size would be a GL error, hence the 0.
    glScissor(left, bottom, std::max(RoundToInt(clip.max.x) - left, 0), std::max(RoundToInt(clip.max.y) - bottom, 0));
    Switch(GL_SCISSOR_TEST, clip != Rect{{}, size_});
}

void Batch::Use(const Texture* texture, float opaque_pixels) {
    const bool worth_it = opaque_pixels >= kPixelsWorthABatch;
    // An area of 5,000 opaque pixels joins either kind of batch with the same texture. One of
    // 20,000 ends a blended batch, and one of 0 ends an unblended batch, which would draw it
    // without transparency.
    if (texture == texture_ && (blends_ ? !worth_it : opaque_pixels > 0)) return;
    Flush();
    texture_ = texture;
    blends_ = !worth_it;
}

void Batch::Expect(Shape shape, float pixels) {
    // On a screen of 1000 by 800, a change of shape starts a new pass once more than 400,000
    // pixels are pending. Below that the count runs on across the change.
    if (shape != shape_ && pending_pixels_ > kShareWorthAPass * size_.x * size_.y) {
        Flush();
        if (!dry_) glFlush();
        pending_pixels_ = 0;
    }
    shape_ = shape;
    pending_pixels_ += pixels;
}

void Batch::AddQuad(const Affine& to_screen, const Rect& rect, Pixel premultiplied, const Rect& uv) {
    const Vec2 extent = to_screen(rect).Size();
    // Must come before the vertices are added, as it may flush, and would then split the quad from
    // its own pass.
    Expect(to_screen.IsUpright() ? Shape::UprightQuads : Shape::Triangles, extent.x * extent.y);
    const auto corner = [&](bool right, bool top) {
        const auto of = [&](const Rect& r) { return Vec2{right ? r.max.x : r.min.x, top ? r.max.y : r.min.y}; };
        AddVertex(to_screen(of(rect)), premultiplied, of(uv));
    };
    corner(false, false);
    corner(true, false);
    corner(true, true);
    corner(false, false);
    corner(true, true);
    corner(false, true);
}

}  // namespace zentrail
