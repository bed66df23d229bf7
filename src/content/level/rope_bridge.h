#pragma once

#include "content/data/track_profile.h"

namespace zentrail {

class Object;

/// A chain of hinged planks between two posts. `root` stays at the world's origin.
void BuildRopeBridge(Object& root, const TrackProfile::Bridge& span);

}  // namespace zentrail
