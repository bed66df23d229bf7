#pragma once

#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "standins/server/house_runs.h"
#include "standins/server/logins.h"
#include "standins/server/options.h"
#include "standins/server/refusal_log.h"
#include "standins/server/store.h"

namespace zentrail::server {

/// A request whose path has been split at its slashes and unescaped.
struct Request {
    std::string method;
    std::vector<std::string> path;
    std::string token;
    std::string body;
    /// The IP address of the client that sent it, such as "127.0.0.2".
    std::string address;
};

/// A status, its JSON body and any headers beside the body's type, such as Retry-After.
struct Reply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    static Reply Refusal(int status, std::string reason);
};

/// The largest body of any request, a run's, in bytes.
inline constexpr std::size_t kMaxRunBodySize = 2 * 1024 * 1024;

/// The largest body that the request's endpoint takes, in bytes: kMaxRunBodySize for a run, 32 KiB for any other.
std::size_t MaxBodySize(const Request& request);

/// The endpoints of the game server, apart from HTTP. Requests may arrive on several threads at once.
class Service {
public:
    explicit Service(Options options);

    Reply Handle(const Request& request);

private:
    std::string Route(const Request& request);
    std::string RouteLoggedIn(const Request& request, int user);

    Reply Login(const Request& request);
    std::string Logout(const Request& request, int user);
    std::string GetUser(const Request& request);
    std::string PutUser(const Request& request, int user);
    std::string GetRun(const Request& request, RunKind kind);
    std::string PutRun(const Request& request, RunKind kind, int user);
    std::string Opponents(const Request& request, int user);
    std::string TimeTrial(const Request& request);
    std::string ServerTime() const;
    /// Runs `work` on the members that the lock guards, and returns what it returns.
    template <class Work>
    auto Locked(Work work) {
        const std::lock_guard lock(mutex_);
        return work();
    }

    const Options options_;
    /// Guards the store, the house runs and the draw, only for their own work: bodies are parsed and checked, and
    /// answers written, while other requests use them.
    std::mutex mutex_;
    Store store_;
    HouseRuns house_;
    std::mt19937 random_;
    RefusalLog refusals_;
    /// Takes the lock for the store, and holds its own for the rest.
    Logins logins_;
};

}  // namespace zentrail::server
