/*
 * Decodes PNG and SVG images into pixel grids through SDL, and encodes, crops and premultiplies
 * them. Both decoders share one path that brings whatever SDL loads into RGBA order and copies it
 * into a `Picture`. SDL objects are held by owning pointers, so they are released on failure too.
 */
#include "engine/graphics/picture.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

#include "engine/core/error.h"

namespace zentrail {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::optional<Picture> Decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(stream ? load(stream.get()) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The new surface is made before `reset` frees the old one. A failed conversion leaves
        // null, which the next check turns into no picture.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Picture picture(surface->w, surface->h);
    // The formats are equal, so this is only a copy, but one that respects the surface's pitch,
    // which may include padding after each row.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.Data(), picture.RowBytes());
    return picture;
}

}  // namespace

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

std::optional<Picture> Picture::DecodePng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? Decode(bytes, IMG_LoadPNG_RW) : std::nullopt;
}
std::optional<Picture> Picture::DecodeSvg(std::string_view text) { return Decode(text, IMG_LoadSVG_RW); }

void Picture::PrepareForThreads() {
    [[maybe_unused]] static SDL_PixelFormat* const held = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
}

std::string Picture::EncodePng() const {
    // Even noise grows by far less than this.
    std::string bytes(pixels_.size() * sizeof(Pixel) * 9 / 8 + 2 * height_ + 4096, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The surface borrows the pixels without copying or owning them. The const cast is needed for
    // SDL's signature; saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), width_, height_, 32,
                                                             RowBytes(), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // The 0 keeps the stream open, since its position is still needed below and its owner closes
    // it.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw Error("cannot encode a PNG: {}", SDL_GetError());
    }
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

Picture Picture::Block(int x, int y, int width, int height) const {
    // Comparing with `width_ - x` instead of adding `x + width` avoids integer overflow for huge
    // arguments.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > width_ - x || height > height_ - y) {
        throw Error("a picture of {}x{} has no {}x{} block at ({}, {})", width_, height_, width, height, x, y);
    }
    Picture block(width, height);
    // Rows are stored top down, but each is contiguous from left to right, so it can be copied in
    // one go.
    for (int row = 0; row < height; ++row) std::copy_n(&pixels_[Index(x, y + row)], width, &block.At(0, row));
    return block;
}

void Picture::PremultiplyAlpha() {
    for (Pixel& pixel : pixels_) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255, which is
        // 100. A second call would darken translucent pixels again.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

}  // namespace zentrail
