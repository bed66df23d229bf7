/*
 * Derives lasting identifiers by hashing: the machine's id and the user's number go into one
 * digest, and that digest with the data folder's path into a second.
 */
#include "engine/platform/device_id.h"

#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/storage/codec.h"

namespace zentrail {
namespace {

std::string MachineId() {
    // The first file that yields a word wins.
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id", "/proc/sys/kernel/hostname"}) {
        std::string id;
        if (std::ifstream(file) >> id) return id;
    }
    return "";
}

}  // namespace

std::string MachineAndUser() { return Sha256(fmt::format("zentrail\n{}\n{}", MachineId(), getuid())); }

std::string DeviceId(const std::filesystem::path& data_folder) {
    // The final slash is there whether or not the folder exists yet.
    const auto folder = std::filesystem::weakly_canonical(std::filesystem::absolute(data_folder)) / "";
    // Sixteen bytes of the digest make 32 hexadecimal digits.
    return HexEncode(Sha256(MachineAndUser() + folder.string()).substr(0, 16));
}

}  // namespace zentrail
