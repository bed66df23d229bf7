#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace zentrail {

class Picture;

/// The margins of a nine-slice sprite that keep their size while the middle stretches, in the sprite's own units.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Borders All(float width) { return {width, width, width, width}; }
    bool operator==(const Borders&) const = default;
};

/// A cheap handle to a piece of art, which becomes pixels only when it is drawn and at the size that is needed.
class Sprite {
public:
    /// No picture.
    Sprite() = default;

    /// An SVG or PNG asset such as "art/ui/coin.svg", named "coin"; throws when it is missing or malformed.
    static Sprite Load(std::string_view asset);

    /// Art made by code. The same name and text give the same sprite.
    static Sprite FromSvg(std::string_view name, std::string_view svg);

    /// The same art, to be drawn in nine slices.
    Sprite WithBorders(Borders borders) const;
    const Borders& SliceBorders() const { return borders_; }
    bool IsSliced() const { return borders_ != Borders{}; }

    const std::string& Name() const;

    /// The width and height that the file states.
    Vec2 Size() const;

    /// The art stretched to that many pixels; a PNG keeps its own size.
    Picture Rasterize(int width, int height) const;
    bool IsScalable() const;

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    struct Hash {
        std::size_t operator()(const Sprite& sprite) const { return std::hash<const void*>()(sprite.source_); }
    };

private:
    struct Source;

    explicit Sprite(const Source& source) : source_(&source) {}

    const Source* source_ = nullptr;
    Borders borders_;
};

}  // namespace zentrail
