#pragma once

namespace zentrail {

class Object;
struct LandscapeSpec;

/// Hangs the sky and the layers of scenery under `camera`, with clouds enough for it to travel `metres`.
void BuildBackdrop(Object& camera, const LandscapeSpec& look, float metres);

}  // namespace zentrail
