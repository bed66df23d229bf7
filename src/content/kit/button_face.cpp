/*
 * Arranges a button's icon and caption as one centred group, and does so again only when the size,
 * the visibility or the words have changed since the last frame.
 */
#include "content/kit/button_face.h"

#include "content/kit/theme.h"
#include "engine/scene/object.h"

namespace zentrail::kit {
namespace {

constexpr float kSideMargin = 22;
constexpr float kIconGap = 14;

/// Shares of the face's height.
constexpr float kIconShare = 0.68f;
constexpr float kFontShare = 0.47f;

// The lip takes up the bottom of the button, so the middle of the face lies about half a lip
// higher.
constexpr float kMiddleOfFace = theme::kLip / 2 - 2;

}  // namespace

void ButtonFace::OnLateFrame() {
    Contents now{object().Size(), icon && icon->object().IsActive(),
                 caption && caption->object().IsActive() ? caption->text : ""};
    if (now == contents_) return;
    contents_ = std::move(now);
    Arrange();
}

// Each part is shifted by half of what the other takes up. With an icon of 68, a gap of 14 and a
// caption of 150, the caption sits at 41 and the icon at -82, so the group runs from -116 to 116.
// Without words the icon is centred.
void ButtonFace::Arrange() const {
    const Vec2 face = contents_.size - Vec2{0, theme::kLip};
    const float icon_side = contents_.has_icon ? std::min(face.x, face.y) * kIconShare : 0;
    float gap = 0;
    float caption_width = 0;
    if (!contents_.words.empty()) {
        gap = contents_.has_icon ? kIconGap : 0;
        // The size has to be set before PreferredSize measures the text.
        caption->style.size = font_size > 0 ? font_size : std::round(face.y * kFontShare);
        caption_width = std::min(caption->PreferredSize().x + 1, face.x - 2 * kSideMargin - icon_side - gap);
        caption->object().layout.size = {caption_width, face.y};
        caption->object().SetLocalPosition({(icon_side + gap) / 2, kMiddleOfFace});
    }
    if (contents_.has_icon) {
        icon->object().layout.size = {icon_side, icon_side};
        icon->object().SetLocalPosition({-(caption_width + gap) / 2, kMiddleOfFace});
    }
}

}  // namespace zentrail::kit
