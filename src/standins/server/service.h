#pragma once

#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "standins/server/hash_pool.h"
#include "standins/server/house_runs.h"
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

/// A status and its JSON body.
struct Reply {
    int status = 200;
    std::string body;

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

    std::string Login(const Request& request);
    std::string Logout(const Request& request, int user);
    std::string GetUser(const Request& request);
    std::string PutUser(const Request& request, int user);
    std::string GetRun(const Request& request, RunKind kind);
    std::string PutRun(const Request& request, RunKind kind, int user);
    std::string Opponents(const Request& request, int user);
    std::string TimeTrial(const Request& request);
    std::string ServerTime() const;
    /// Refuses the request if too many are hashing already.
    void Hash(std::function<void()> task);
    /// Runs `work` on the members that the lock guards, and returns what it returns.
    template <class Work>
    auto Locked(Work work) {
        const std::lock_guard lock(mutex_);
        return work();
    }

    const Options options_;
    HashPool hashing_;
    /// Guards the members below it, only for their own work: bodies are parsed and checked, and answers written, while
    /// other requests use them.
    std::mutex mutex_;
    Store store_;
    HouseRuns house_;
    std::mt19937 random_;
    RefusalLog refusals_;
};

}  // namespace zentrail::server
