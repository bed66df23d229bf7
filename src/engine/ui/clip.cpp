/*
 * Copies a clip by adding a new one, as it has no settings.
 */
#include "engine/ui/clip.h"

#include "engine/scene/object.h"

namespace zentrail {

void Clip::CopyTo(Object& target) const { target.Add<Clip>(); }

}  // namespace zentrail
