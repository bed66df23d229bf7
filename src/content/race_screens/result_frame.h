#pragma once

#include <string>

#include "content/kit/kit.h"

namespace zentrail {

/// One page of an online mode's result: a 1240 × 900 card under a title ribbon, clear of the wallet counters.
/// It dims the race behind it; `card` is the place for anything that is not stacked in the body.
kit::DialogBody ResultFrame(kit::Parent page, std::string title);

}  // namespace zentrail
