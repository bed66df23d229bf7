/*
 * Entries wait in one list until their time has come, then move to a second list of views on the
 * screen, which is polled for clicks. A click leaves its intent data in a single slot that is
 * emptied when read, so a later click replaces one not yet taken.
 */
#include "engine/platform/notifications.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/platform/platform.h"

namespace zentrail {
namespace {

struct Shown {
    std::unique_ptr<ShownNotification> view;
    std::string intent_data;
};

Static<std::map<std::string, NotificationChannel>> channels;
Static<std::vector<Notifications::Entry>> scheduled;
Static<std::vector<Shown>> shown;
Static<std::optional<std::string>> launch_intent;

void ShowIfDue(const Notifications::Entry& entry) {
    if (entry.notification.fire_time.ToUtc() > DateTime::UtcNow()) return scheduled->push_back(entry);
    // An unknown channel id adds a default channel to the map here, with Default importance and an
    // empty name.
    auto view = Platform::Current().ShowNotification(entry.notification, (*channels)[entry.channel_id]);
    // On a null view the entry is dropped and not tried again.
    if (view) shown->push_back({std::move(view), entry.notification.intent_data});
}

void NoteClicks() {
    const auto clicked = std::ranges::find_if(*shown, [](const Shown& one) { return one.view->WasClicked(); });
    if (clicked == shown->end()) return;
    *launch_intent = clicked->intent_data;
    // Erased before the event is raised, so a handler that calls TakeLaunchIntent or CancelAll
    // does not meet this view again.
    shown->erase(clicked);
    (*Notifications::on_click)();
}

}  // namespace

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) throw Error("the notification channel \"{}\" has no id", channel.name);
    (*channels)[channel.id] = channel;
}

void Notifications::Send(Notification notification, std::string channel_id) {
    scheduled->push_back({std::move(notification), std::move(channel_id)});
}

std::span<const Notifications::Entry> Notifications::Scheduled() { return *scheduled; }

void Notifications::CancelAll() {
    scheduled->clear();
    shown->clear();
}

std::optional<std::string> Notifications::TakeLaunchIntent() {
    NoteClicks();
    return std::exchange(*launch_intent, std::nullopt);
}

void Notifications::Serve() {
    // The list is taken out whole first, because ShowIfDue puts entries that are not due back into
    // it during the loop.
    for (const Entry& entry : std::exchange(*scheduled, {})) ShowIfDue(entry);
    NoteClicks();
}

}  // namespace zentrail
