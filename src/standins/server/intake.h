#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "standins/server/share_connections.h"

namespace zentrail::server {

/// Holds each connection from its acceptance until its answer has gone out, so that no client holds a worker for
/// longer than its request takes to handle. What a connection has sent by its acceptance is read at once, and one
/// thread of its own reads the rest of each request, head and body, by a deadline, and sends each answer without
/// blocking, by another deadline; the whole requests wait for the workers in a short queue. The connections, the bytes
/// held at every step and the queue are shared out among the clients.
class Intake {
public:
    using Clock = std::chrono::steady_clock;

    /// A whole request, the connection that its answer goes back on, and the address of the client that sent it.
    struct Work {
        int socket;
        std::string request;
        std::string address;
    };

    /// A body that states a larger size than `most_body` is not waited for. At most `most_queued` whole requests wait
    /// for a worker. `proxy` is the address of a reverse proxy in front, whose word on the client's address is taken;
    /// empty if there is none.
    Intake(Clock::duration deadline, std::size_t most_body, std::size_t most_queued, std::string proxy = "");
    /// Closes every connection that it still holds, after a moment for the answers under way to go out.
    ~Intake();

    /// Takes a connection that has just been accepted, with what it has sent so far. Called from another thread.
    void Add(int socket);

    /// Waits for the next whole request, which is then under way until its answer is given; nothing once it stops.
    std::optional<Work> Next();

    /// Sends the answer to a request from Next() by the deadline, which starts now, and then closes its connection.
    void Answer(int socket, std::string answer);

    /// Closes the connections whose requests are not under way yet, and takes no more of them.
    void Stop();

private:
    void Run();
    void Poll(std::unique_lock<std::mutex>& lock);
    /// Whether the connection is done with here: queued or closed.
    bool Receive(Held& held);
    void Queue(Held held);

    /// Makes room for `size` more bytes in all, for `asking` to hold, by dropping connections of the clients that
    /// hold the most; false if `asking` would itself be the one to give way.
    bool MakeRoom(std::size_t size, const Held& asking);
    /// Makes room for a new connection by closing one that is coming in or going out; false if it is the new one that
    /// is to give way.
    bool MakeRoomFor(const Held& newcomer);
    /// Closes the connection by what it was doing, and marks it for removal.
    void Drop(Held& held);
    /// Takes the connection off the counts; true.
    bool Forget(const Held& held);
    void Wake();

    const Clock::duration deadline_;
    const std::size_t most_body_;
    const std::size_t most_queued_;
    int wake_;

    /// Guards the members below.
    std::mutex mutex_;
    std::condition_variable has_work_;
    ConnectionShares shares_;
    std::vector<Held> reading_;
    std::deque<Held> queued_;
    /// The requests at a worker, by their connection, without their bytes.
    std::map<int, Held> under_way_;
    std::vector<Held> sending_;
    std::uint64_t arrivals_ = 0;
    bool is_stopping_ = false;
    std::optional<Clock::time_point> end_;

    std::jthread thread_;
};

}  // namespace zentrail::server
