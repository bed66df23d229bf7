#pragma once

#include "content/kit/widget.h"

namespace zentrail {

/// A picture that says which track and mode the garage's play button will start, and leads back to that choice.
kit::Widget<> NextRace(kit::Parent parent, Vec2 size);

}  // namespace zentrail
