#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>

#include "engine/core/date_time.h"

namespace zentrail {

struct HttpRequest;
struct HttpResponse;
struct Notification;
struct NotificationChannel;
class ShownNotification;

/// What the game can know about the machine and the build that it runs on.
struct DeviceFacts {
    /// Stable for one machine and data folder.
    std::string id;
    std::string maker;
    std::string model;
    std::string system = "Linux";
    bool is_debug_build = false;
};

/// Everything that reaches the game from the outside world other than input, so that a run can be repeated exactly.
class Platform {
public:
    virtual ~Platform() = default;

    /// The platform of the running engine.
    static Platform& Current();

    /// Safe to call from any thread.
    virtual DateTime UtcNow() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    virtual const DeviceFacts& Device() const = 0;

    /// Whether the game's servers stand a chance of being reached.
    virtual bool IsOnline() const = 0;

    /// Blocks its worker thread until the answer is there or `stop` is asked for. By default, the real network.
    virtual HttpResponse Fetch(const HttpRequest& request, std::stop_token stop);

    /// Hands an address to the user's browser.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Null where notifications cannot be shown.
    virtual std::unique_ptr<ShownNotification> ShowNotification(const Notification& notification,
                                                                const NotificationChannel& channel) = 0;

private:
    friend class Engine;

    static void SetCurrent(Platform* platform);
};

}  // namespace zentrail
