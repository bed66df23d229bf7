#pragma once

#include <utility>

namespace zentrail {

class Picture;

/// Premultiplied pixels on the graphics card, sampled smoothly. It must not outlive the display.
class Texture {
public:
    /// The content is undefined until it is written; throws when the card refuses.
    Texture(int width, int height);
    Texture(Texture&& other) noexcept
        : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}
    ~Texture();

    /// Puts the picture's top left pixel `x` from the left and `y` from the top.
    void Write(const Picture& picture, int x = 0, int y = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    unsigned Id() const { return id_; }

private:
    unsigned id_ = 0;
    int width_;
    int height_;
};

/// A surface out of sight. While there is one, all drawing goes to it.
class RenderTarget {
public:
    explicit RenderTarget(const Texture& texture);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    /// Waits for the drawing to be done, and reads a block at the bottom left corner.
    Picture Read(int width, int height) const;

private:
    unsigned id_ = 0;
};

}  // namespace zentrail
