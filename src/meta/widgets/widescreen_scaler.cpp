#include "meta/widgets/widescreen_scaler.h"

#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace zentrail {

void WidescreenScaler::OnStart() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    if (aspect <= widescreenThreshold) return;

    const float ratio = aspect / widescreenThreshold;
    const float margin = (ratio - 1) / 2;
    object().layout.anchor_min.x = margin;
    object().layout.anchor_max.x = 1 - margin;
    if (auto* canvas = object().FindInParents<Canvas>()) {
        canvas->SetReferenceResolution(canvas->ReferenceResolution() * ratio);
    }
    Canvas::FitAll();
}

}  // namespace zentrail
