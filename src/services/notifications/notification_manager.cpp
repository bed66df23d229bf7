/*
 * Schedules and cancels the game's notifications, and leads a player who returns through one to
 * the store's daily section. Each gain of focus triggers the launch check and then a clearing.
 * Scheduling obeys a stored switch and registers the channel before it sends.
 */
#include "services/notifications/notification_manager.h"

#include "engine/core/log.h"
#include "engine/platform/notifications.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/service.h"
#include "meta/home/home_manager.h"
#include "meta/store/store_menu.h"

namespace zentrail {
namespace {

// Registration and sending must use the same id, which ties the notification to its channel.
constexpr auto kChannelId = "ztr_channel";

}  // namespace

void NotificationManager::OnCreate() { KeepFirst(Instance, *this); }

void NotificationManager::OnFocus(bool has_focus) {
    if (!has_focus) return;
    // Checked before the clearing, so that the result cannot depend on what CancelAll does to the
    // notification that was opened.
    CheckNotificationLaunch();
    ClearNotifications();
}

// Without a stored value the default of 1 applies, so notifications are on until switched off. Any
// stored value other than 1 counts as off.
bool NotificationManager::NotificationsEnabled() { return Prefs::GetInt(keys::kNotifications, 1) == 1; }

void NotificationManager::ScheduleNotification(const std::string& message, DateTime fireTime) {
    if (!NotificationsEnabled()) return;
    Log::Info("Scheduling notification at: {}", fireTime.ToString());
    // Registered on each call, so callers need no setup step of their own before scheduling.
    CreateChannel();
    Notifications::Send(
        {.title = "Zentrail", .text = message, .fire_time = fireTime, .intent_data = R"({"title": "Notification"})"},
        kChannelId);
}

void NotificationManager::OnToggleNotifications(bool active) {
    // Switching off also cancels what is already scheduled, since the test in ScheduleNotification
    // stops new notifications only. The stored switch is not written here.
    if (!active) ClearNotifications();
}

void NotificationManager::ClearNotifications() {
    Log::Info("Clearing all notifications");
    Notifications::CancelAll();
}

void NotificationManager::CheckNotificationLaunch() {
    Log::Info("Checking if launched from notification...");
    if (!Notifications::TakeLaunchIntent()) return Log::Info("Launched normally");
    Log::Info("Launched from notification");
    // Asked for even without a home screen, so that the store scrolls to the rewards when it next opens.
    StoreMenu::AutoScrollWait = true;
    StoreMenu::AutoScrollTarget = HomeManager::kDailySection;
    // Without a home screen the two store fields set above carry the request; with one, the store
    // is opened right away.
    if (!HomeManager::_homeManager) return;
    HomeManager::_homeManager->OpenStoreAt(HomeManager::kDailySection, "daily_reward_notif", ui_helper::PLACE::MAP);
}

void NotificationManager::CreateChannel() {
    try {
        Notifications::RegisterChannel({.id = kChannelId,
                                        .name = "ZTR Channel",
                                        .importance = NotificationChannel::Importance::Default,
                                        .description = "Generic notifications"});
    } catch (const std::exception& failure) {
        Log::Error("Caught exception:{}", failure.what());
    }
}

}  // namespace zentrail
