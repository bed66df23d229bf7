#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/static.h"

namespace zentrail {

/// A kind of notification, with the attention that it asks for.
struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
};

/// A message for a player who is away from the game.
struct Notification {
    std::string title;
    std::string text;
    DateTime fire_time;

    /// What the game reads back when the player returns through this notification.
    std::string intent_data;
};

/// A notification on the player's screen, which is withdrawn when this object ends.
class ShownNotification {
public:
    virtual ~ShownNotification() = default;
    virtual bool WasClicked() = 0;
};

/// The schedule of local notifications. It lasts for one run, and is served while the game does not have the focus.
class Notifications {
public:
    struct Entry {
        Notification notification;
        std::string channel_id;
    };

    /// Raised when the player clicks a notification.
    static inline Static<Event<>> on_click;

    /// Takes the place of a channel with the same id; throws for one without an id.
    static void RegisterChannel(const NotificationChannel& channel);

    /// One whose time has passed is due at once. A channel that was never registered counts as an ordinary one.
    static void Send(Notification notification, std::string channel_id);

    /// Those that are not due yet.
    static std::span<const Entry> Scheduled();

    /// Drops the scheduled ones and withdraws the shown ones.
    static void CancelAll();

    /// The intent data of the notification that the player clicked, given out once.
    static std::optional<std::string> TakeLaunchIntent();

private:
    friend class Engine;

    static void Serve();
};

}  // namespace zentrail
