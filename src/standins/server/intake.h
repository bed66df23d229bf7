#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zentrail::server {

/// Reads requests on one thread of its own until each is whole, head and body, so that a client that sends slowly
/// holds no worker. A request that is not whole by its deadline loses its connection.
class Intake {
public:
    using Clock = std::chrono::steady_clock;

    /// Takes a connection and the whole request read from it; it owns the connection from then on.
    using Handoff = std::function<void(int socket, std::string request)>;

    /// A body that states a larger size than `most_body` is not waited for.
    Intake(Handoff handoff, Clock::duration deadline, std::size_t most_body);
    ~Intake();

    /// Takes a connection that has just been accepted. Called from another thread.
    void Add(int socket);

private:
    struct Pending;

    void Run();
    /// False once it is to stop.
    bool TakeNew();
    /// Whether the connection is done with: handed off or closed.
    bool Receive(Pending& pending);
    /// Takes the connection's bytes off the total; true.
    bool Forget(const Pending& pending);
    bool IsWhole(Pending& pending);
    void ReadHead(Pending& pending) const;

    Handoff handoff_;
    const Clock::duration deadline_;
    const std::size_t most_body_;
    int wake_;

    /// Guards the members below.
    std::mutex mutex_;
    std::vector<int> added_;
    bool is_stopping_ = false;

    std::vector<Pending> pending_;
    std::size_t buffered_ = 0;
    std::jthread thread_;
};

}  // namespace zentrail::server
