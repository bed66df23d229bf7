#include "engine/ui/shadow.h"

#include "engine/scene/object.h"

namespace zentrail {

void Shadow::CopyTo(Object& target) const { target.Add<Shadow>(color, distance).SetEnabled(IsEnabled()); }
void Outline::CopyTo(Object& target) const { target.Add<Outline>(color, distance).SetEnabled(IsEnabled()); }

EdgeEffects EdgeEffects::Of(const Object& object) {
    EdgeEffects effects;
    for (const Shadow* effect : object.FindAll<Shadow>()) {
        if (!effect->IsEnabled()) continue;
        const auto* outline = dynamic_cast<const Outline*>(effect);
        if (outline != nullptr && effects.outline == nullptr) effects.outline = outline;
        if (outline == nullptr && effects.shadow == nullptr) effects.shadow = effect;
    }
    return effects;
}

Color Shadow::Faded(float graphic_alpha) const {
    // The layers show through each other while they fade; thinning the dark ones faster keeps that from looking muddy.
    return color.WithAlpha(color.a * graphic_alpha * graphic_alpha);
}

}  // namespace zentrail
