/*
 * Lights up a widget while the pointer is over it. The light is built at the first visit and
 * afterwards just shown and hidden.
 */
#include "content/kit/gleam.h"

#include "content/kit/kit.h"

namespace zentrail::kit {

void Gleam::OnPointerEnter(const PointerEvent& /*event*/) {
    if (!light_) {
        auto light = Icon(object(), theme::GleamSprite(), {}).Named("Gleam").Fill(6);
        light->fit = Image::Fit::Stretch;
        light_ = light;
    }
    light_->SetActive(true);
}

void Gleam::OnPointerExit(const PointerEvent& /*event*/) {
    if (light_) light_->SetActive(false);
}

}  // namespace zentrail::kit
