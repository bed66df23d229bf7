#pragma once

#include <filesystem>

#include "engine/platform/platform.h"

namespace zentrail {

/// The real machine: its clock, its network and its browser.
class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(const std::filesystem::path& data_folder);

    DateTime UtcNow() const override;
    std::uint64_t RandomSeed() const override { return seed_; }
    const DeviceFacts& Device() const override { return device_; }

    /// Some network interface other than the loopback is connected.
    bool IsOnline() const override;
    void OpenUrl(const std::string& url) override;
    std::unique_ptr<ShownNotification> ShowNotification(const Notification& notification,
                                                        const NotificationChannel& channel) override;

private:
    std::uint64_t seed_;
    DeviceFacts device_;
};

}  // namespace zentrail
