#include "engine/graphics/batch.h"

#include <SDL.h>

#include "engine/graphics/texture.h"

namespace zentrail {
namespace {

/// Blending fewer pixels than this costs less than starting a new batch.
constexpr float kPixelsWorthABatch = 12'000;

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

void Batch::Begin(Vec2 size, Color background) {
    vertices_.clear();
    size_ = size;
    clip_ = {{}, size};
    texture_ = nullptr;
    const Pixel color = Premultiplied(background.WithAlpha(1));
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(&renderer_);
}

void Batch::Flush() {
    if (vertices_.empty()) return;
    SDL_Texture* texture = texture_ != nullptr ? texture_->Handle() : nullptr;
    const SDL_BlendMode mode = blends_ ? PremultipliedBlending() : SDL_BLENDMODE_NONE;
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderDrawBlendMode(&renderer_, mode);

    const Vertex& first = vertices_.front();
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(&renderer_, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(vertices_.size()), nullptr, 0, 0);
    vertices_.clear();
}

void Batch::SetClip(const Rect& clip) {
    if (clip == clip_) return;
    Flush();
    clip_ = clip;
    const int left = RoundToInt(clip.min.x);
    const int top = RoundToInt(size_.y - clip.max.y);
    const SDL_Rect area{left, top, RoundToInt(clip.max.x) - left, RoundToInt(size_.y - clip.min.y) - top};
    SDL_RenderSetClipRect(&renderer_, clip == Rect{{}, size_} ? nullptr : &area);
}

void Batch::Use(const Texture* texture, float opaque_pixels) {
    const bool worth_it = opaque_pixels >= kPixelsWorthABatch;
    if (texture == texture_ && (blends_ ? !worth_it : opaque_pixels > 0)) return;
    Flush();
    texture_ = texture;
    blends_ = !worth_it;
}

void Batch::AddQuad(const Affine& to_screen, const Rect& rect, Pixel premultiplied, const Rect& uv) {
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
