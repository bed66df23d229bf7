#pragma once

#include <string>

#include <sys/types.h>

#include "engine/platform/notifications.h"

namespace zentrail {

/// A notification shown by a `notify-send` process, which stays until it is clicked, dismissed or withdrawn.
class DesktopNotification final : public ShownNotification {
public:
    /// Throws when the program cannot be started.
    DesktopNotification(const Notification& notification, NotificationChannel::Importance importance);
    DesktopNotification(const DesktopNotification&) = delete;
    DesktopNotification& operator=(const DesktopNotification&) = delete;
    ~DesktopNotification() override;

    bool WasClicked() override;

private:
    pid_t process_ = 0;

    /// The process prints the name of the action that the player chose.
    int output_ = -1;
    std::string printed_;
};

}  // namespace zentrail
