#pragma once

#include <string>

#include "engine/graphics/text_layout.h"
#include "engine/ui/graphic.h"

namespace zentrail {

/// UTF-8 text in its object's rectangle. It is laid out only when it has changed and is drawn or measured.
/// Unlike other graphics it lets pointers through unless told otherwise.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;

    explicit Text(std::string shown = {}, const TextStyle& text_style = {});

    /// The room that the text needs at its full size; when it wraps, at the rectangle's present width.
    Vec2 PreferredSize() const;

    /// The text as it is drawn, in the object's own space.
    const TextLayout& Arranged() const;

    /// The middle of a caret in front of character `index`, or behind the last one, in the object's own space.
    Vec2 CaretPosition(int index) const;

    void Draw(Painter& painter, const Placement& placement) const override;
    void CopyTo(Object& target) const override;

private:
    struct Cache {
        std::string text;
        TextStyle style;
        Rect box;
        TextLayout layout;
    };

    const TextLayout& ArrangedIn(const Rect& box) const;

    mutable std::optional<Cache> cache_;
};

}  // namespace zentrail
