#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/platform/notifications.h"
#include "engine/platform/platform.h"

namespace zentrail {

/// A make-believe machine whose calendar moves only when told to, for runs that must repeat exactly.
class SimulatedPlatform : public Platform {
public:
    std::uint64_t seed = 1;
    DeviceFacts device{.id = "simulated-device", .maker = "Nobody", .model = "Simulation"};
    bool online = true;
    std::vector<std::string> opened_urls;

    /// The texts of the notifications shown so far, and whether the make-believe player clicks those on the screen.
    std::vector<std::string> notifications;
    bool clicks_notifications = false;

    /// If set, answers every request in place of the network, on the worker threads.
    std::function<HttpResponse(const HttpRequest&)> fake_network;

    void AdvanceCalendar(TimeSpan span) { utc_ticks_ += span.ticks; }

    DateTime UtcNow() const override { return {utc_ticks_, DateTime::Kind::Utc}; }
    std::uint64_t RandomSeed() const override { return seed; }
    const DeviceFacts& Device() const override { return device; }
    bool IsOnline() const override { return online; }
    void OpenUrl(const std::string& url) override { opened_urls.push_back(url); }

    std::unique_ptr<ShownNotification> ShowNotification(const Notification& notification,
                                                        const NotificationChannel& /*channel*/) override {
        notifications.push_back(notification.text);
        return std::make_unique<Shown>(*this);
    }

    HttpResponse Fetch(const HttpRequest& request, std::stop_token stop) override {
        if (fake_network) return fake_network(request);
        if (!online && !IsLoopbackUrl(request.url)) return {.error = "The device is offline"};
        return Platform::Fetch(request, std::move(stop));
    }

private:
    struct Shown : ShownNotification {
        explicit Shown(const SimulatedPlatform& owner) : platform(owner) {}
        bool WasClicked() override { return platform.clicks_notifications; }
        const SimulatedPlatform& platform;
    };

    std::atomic<std::int64_t> utc_ticks_ = DateTime::From({.year = 2026, .month = 6, .day = 1, .hour = 12}).ticks;
};

}  // namespace zentrail
