#pragma once

#include <filesystem>

namespace zentrail {

/// Registers the authoring screen for paints and wheels. It saves into the car files in `cars_folder`.
void RegisterAuthoring(std::filesystem::path cars_folder);

}  // namespace zentrail
