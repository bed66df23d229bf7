#pragma once

#include <filesystem>
#include <vector>

#include "meta/customization/car_data.h"

namespace zentrail {

class CustomizationSetup;

/// Puts the prices, the special marks and each paint's wheels into the car files of a folder, and returns how many
/// files that changed. Throws if one cannot be read or written.
int WriteCarFiles(const std::filesystem::path& folder, const std::vector<CarData>& cars,
                  const std::vector<WheelData>& wheels, CustomizationSetup& setup);

}  // namespace zentrail
