#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace zentrail {

/// The persistent service for the game's one notification, which leads back to the daily reward.
class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager> Instance;

    static bool NotificationsEnabled();

    /// Does nothing while notifications are switched off.
    static void ScheduleNotification(const std::string& message, DateTime fireTime);

    static void OnToggleNotifications(bool active);
    static void ClearNotifications();

    /// Opens the store at the daily rewards if the player came back through the notification.
    static void CheckNotificationLaunch();
    static void CreateChannel();

private:
    void OnCreate() override;
    void OnFocus(bool has_focus) override;
};

}  // namespace zentrail
