#include "engine/graphics/texture.h"

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/graphics/picture.h"

namespace zentrail {

Texture::Texture(SDL_Renderer& renderer, int width, int height, Use use)
    : texture_(
          SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32,
                            use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height),
          SDL_DestroyTexture),
      width_(width),
      height_(height) {
    if (!texture_) throw Error("cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
}

void Texture::Write(const Picture& picture, int x, int y) {
    const SDL_Rect area{x, y, picture.Width(), picture.Height()};
    SDL_UpdateTexture(Handle(), &area, picture.Data(), picture.RowBytes());
}

}  // namespace zentrail
