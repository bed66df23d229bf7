#pragma once

#include <filesystem>
#include <string>

namespace zentrail {

/// A digest that stands for this machine and user, and does not give the machine's own id away.
std::string MachineAndUser();

/// 32 hexadecimal digits that stay the same for one machine, user and data folder.
std::string DeviceId(const std::filesystem::path& data_folder);

}  // namespace zentrail
