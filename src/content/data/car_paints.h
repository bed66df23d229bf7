#pragma once

#include <vector>

#include "content/data/car_catalog.h"

namespace zentrail {

/// Makes the paints that a car's file lists out of its one picture, which is drawn in the first of them.
///
/// Each paint puts its base, shade and highlight in place of the first paint's. A paint with a pattern also puts the
/// shapes of that SVG file in place of the picture's `<g id="pattern"/>`.
std::vector<PaintSpec> ReadPaints(const Json& car);

}  // namespace zentrail
