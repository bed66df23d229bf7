#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "standins/server/options.h"

namespace httplib {
class Server;
}

namespace zentrail::server {

/// The game server on HTTP, which serves on threads of its own for as long as it exists.
class Server {
public:
    /// Only takes the port, or throws Error. The database opens in the background; early requests wait for it.
    explicit Server(Options options);
    ~Server();

    /// Such as "http://127.0.0.1:8080".
    const std::string& Url() const { return url_; }

    /// Waits until requests are answered; false if the database could not be opened, which has been logged.
    bool WaitUntilServing() const;

    /// Whether it has given up: it could not open its database, which has been logged, and refuses every request.
    bool HasFailed() const { return has_failed_; }

private:
    void Serve(const Options& options);

    std::unique_ptr<httplib::Server> http_;
    std::string url_;
    std::atomic<bool> has_database_ = false;
    std::atomic<bool> has_ended_ = false;
    std::atomic<bool> has_failed_ = false;
    std::thread thread_;
};

}  // namespace zentrail::server
