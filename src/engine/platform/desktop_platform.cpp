/*
 * Answers the engine's questions about the machine from Linux sources: the system clock, the DMI
 * files, the list of network interfaces, SDL for opening addresses and a child process for
 * notifications. The seed and the device facts are taken once, in the constructor, and stay the
 * same afterwards.
 */
#include "engine/platform/desktop_platform.h"

#include <chrono>
#include <fstream>
#include <random>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"
#include "engine/platform/app_info.h"
#include "engine/platform/desktop_notification.h"
#include "engine/platform/device_id.h"

namespace zentrail {
namespace {

// Takes the first line of the file; one that is missing, unreadable or empty gives "Unknown".
std::string HardwareFact(const char* name) {
    std::ifstream file(std::filesystem::path("/sys/class/dmi/id") / name);
    std::string line;
    return std::getline(file, line) && !line.empty() ? line : "Unknown";
}

// An interface can be listed without an address, so the pointer is checked before the family.
// Comparing both masked flags with IFF_RUNNING asks two things at once: the interface runs, and it
// is not the loopback.
bool IsConnected(const ifaddrs& interface) {
    const int family = interface.ifa_addr != nullptr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) &&
           (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::filesystem::path& data_folder)
    : seed_(std::random_device()()),
      device_{.id = DeviceId(data_folder),
              .maker = HardwareFact("sys_vendor"),
              .model = HardwareFact("product_name"),
              .is_debug_build = AppInfo::IsDebugBuild()} {}

DateTime DesktopPlatform::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    // Counted from 1970 here; the next line adds the epoch's own ticks to reach DateTime's zero
    // point.
    const Ticks since_epoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {DateTime::kUnixEpochTicks + since_epoch.count(), DateTime::Kind::Utc};
}

bool DesktopPlatform::IsOnline() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the list on every way out, including the early return inside the loop.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        if (IsConnected(*interface)) return true;
    }
    return false;
}

void DesktopPlatform::OpenUrl(const std::string& url) {
    // SDL hands the address to xdg-open as one argument; without a scheme it would be read as an option or a file.
    const bool has_scheme = url.find("://") != url.npos && std::isalpha(static_cast<unsigned char>(url.front())) != 0;
    if (!has_scheme) return Log::Warning("cannot open {}: it is not an address", url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

std::unique_ptr<ShownNotification> DesktopPlatform::ShowNotification(const Notification& notification,
                                                                     const NotificationChannel& channel) {
    // The constructor throws when the pipe or the program cannot be started. That becomes null
    // here, so a caller has to expect null.
    try {
        return std::make_unique<DesktopNotification>(notification, channel.importance);
    } catch (const std::exception& failure) {
        Log::Info("cannot show a notification: {}", failure.what());
        return nullptr;
    }
}

}  // namespace zentrail
