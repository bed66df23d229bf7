#pragma once

#include "services/ads/ad_sdks.h"

namespace zentrail {

/// The house network behind all three interfaces, each with its own way of reporting.
AdSdks HouseSdks();

}  // namespace zentrail
