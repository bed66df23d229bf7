#pragma once

#include <filesystem>

namespace zentrail {

/// Drives a field of opponents for every level key, and writes them all as the server's house runs.
void MakeHouseRuns(const std::filesystem::path& file);

}  // namespace zentrail
