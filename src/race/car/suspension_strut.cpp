/*
 * Late in the frame, it lays the picture from the mount to the hub, or hides it at breaking length
 * and beyond.
 */
#include "race/car/suspension_strut.h"

#include "engine/graphics/sprite_renderer.h"

namespace zentrail {

void SuspensionStrut::OnLateFrame() {
    const Vec2 from = body->ToWorld()(mount);
    const Vec2 span = wheel->Position().xy() - from;
    object().SetPosition(from);
    object().SetRotation(span.Angle());
    object().SetLocalScale({span.Length(), 1});
    picture->SetEnabled(span.Length() < breaking_length);
}

}  // namespace zentrail
