#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

#include "engine/net/http.h"

namespace zentrail {

/// The real network: http and https with certificates checked, no redirects. Any number of threads may share one.
class HttpClient {
public:
    /// A larger answer counts as none.
    static constexpr std::size_t kMaxBodySize = 32 * 1024 * 1024;

    explicit HttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(100)) : timeout_(timeout) {}

    /// Blocks until the answer is whole or the time is up, but gives up at once when asked to stop.
    HttpResponse Fetch(const HttpRequest& request, std::stop_token stop = {});

private:
    /// A libcurl multi handle, which keeps its connections open for the next request.
    using Session = std::unique_ptr<void, void (*)(void*)>;

    Session TakeSession();

    std::chrono::milliseconds timeout_;
    std::mutex mutex_;
    std::vector<Session> idle_sessions_;
};

}  // namespace zentrail
