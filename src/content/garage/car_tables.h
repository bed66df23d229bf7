#pragma once

#include <vector>

#include "meta/customization/car_data.h"

namespace zentrail {

/// The catalogue's cars and wheels as the paint shop's tables, not yet bound to any pictures.
std::vector<CarData> CarTable();
std::vector<WheelData> WheelTable();

/// Publishes the tables, so that a race can be started from anywhere, and registers thumbnails and the setup asset.
void RegisterCarTables();

}  // namespace zentrail
