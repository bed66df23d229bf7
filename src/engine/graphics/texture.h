#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace zentrail {

class Picture;

/// Premultiplied pixels on the graphics card, sampled smoothly. It must not outlive its renderer.
class Texture {
public:
    enum class Use { Source, Target };

    /// The content is undefined until it is written; throws when the card refuses.
    Texture(SDL_Renderer& renderer, int width, int height, Use use = Use::Source);

    /// Puts the picture's top left pixel `x` from the left and `y` from the top.
    void Write(const Picture& picture, int x = 0, int y = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Texture* Handle() const { return texture_.get(); }

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_;
    int width_;
    int height_;
};

}  // namespace zentrail
