#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrail {

/// Four bytes of colour, in the order that they have in memory.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A grid of pixels in memory. Like the screen it has its origin at the bottom left.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    /// Nothing when the bytes are no such file.
    static std::optional<Picture> DecodePng(std::string_view bytes);
    static std::optional<Picture> DecodeSvg(std::string_view text);

    /// To be called on the main thread before pictures are decoded on several at once. The decoder shares one record
    /// of each pixel format among all its surfaces, and makes and frees it as they come and go; holding the one that
    /// drawings use keeps it in place for as long as the program runs.
    static void PrepareForThreads();
    std::string EncodePng() const;

    int Width() const { return width_; }
    int Height() const { return height_; }

    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }

    /// A copy of the block whose bottom left pixel is (x, y); throws unless all of it lies inside.
    Picture Block(int x, int y, int width, int height) const;

    /// The rows from the top down and without gaps, as files and graphics libraries have them.
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }
    int RowBytes() const { return width_ * static_cast<int>(sizeof(Pixel)); }

    void PremultiplyAlpha();

    bool operator==(const Picture&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(height_ - 1 - y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace zentrail
