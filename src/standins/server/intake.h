#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zentrail::server {

/// Holds each connection from its acceptance until its answer has gone out, so that no client holds a worker for
/// longer than its request takes to handle. One thread of its own reads each request whole, head and body, by a
/// deadline, and sends each answer without blocking, by another deadline; the whole requests wait for the workers in a
/// short queue. The bytes held at every step count against one bound, and every connection against one limit.
class Intake {
public:
    using Clock = std::chrono::steady_clock;

    /// A whole request, the connection that its answer goes back on, and the address of the peer that sent it.
    struct Work {
        int socket;
        std::string request;
        std::string address;
    };

    /// A body that states a larger size than `most_body` is not waited for. At most `most_queued` whole requests wait
    /// for a worker.
    Intake(Clock::duration deadline, std::size_t most_body, std::size_t most_queued);
    /// Closes every connection that it still holds, after a moment for the answers under way to go out.
    ~Intake();

    /// Takes a connection that has just been accepted. Called from another thread.
    void Add(int socket);

    /// Waits for the next whole request, which is then under way until its answer is given; nothing once it stops.
    std::optional<Work> Next();

    /// Sends the answer to a request from Next() by the deadline, which starts now, and then closes its connection.
    void Answer(int socket, std::string answer);

    /// Closes the connections whose requests are not under way yet, and takes no more of them.
    void Stop();

private:
    /// A connection whose request is coming in, waits in the queue or whose answer is going out.
    struct Held {
        int socket;
        Clock::time_point deadline;
        /// When it came, to tell the oldest.
        std::uint64_t order;
        /// The request, and later the answer.
        std::string bytes;
        /// What it adds to the intake's total; the bytes of a request at a worker still count.
        std::size_t counted = 0;
        /// Where the body starts, once the head is in.
        std::size_t body_start = 0;
        std::size_t body_size = 0;
        /// The session that it is for, which tells one player's requests from another's.
        std::string token;
        /// The peer's IP address, such as "127.0.0.2" or "::1".
        std::string address;
        bool is_answer = false;
        std::size_t sent = 0;
    };

    void Run();
    void Poll(std::unique_lock<std::mutex>& lock);
    /// Whether the connection is done with here: queued or closed.
    bool Receive(Held& held);
    /// Whether the answer has gone out whole or the connection is closed, and so the connection is done with.
    bool SendMore(Held& held);
    void Queue(Held held);
    /// The request that a worker is to take next; none if every one waits for others of its session.
    std::deque<Held>::iterator NextInLine();
    /// How many requests of the session are waiting or under way.
    std::size_t Share(std::string_view token) const;
    /// How many requests of the session are under way.
    std::size_t UnderWay(std::string_view token) const;
    bool IsWhole(Held& held) const;
    void ReadHead(Held& held) const;

    /// Makes room for `size` more bytes in all, for `asking` to hold, by dropping the connections that hold the most;
    /// false if `asking` holds more than any of them.
    bool MakeRoom(std::size_t size, const Held* asking);
    /// Closes the oldest connection whose request is coming in or whose answer is going out; false if there is none.
    bool CutOldest();
    /// Closes the connection by what it was doing, and marks it for removal.
    void Drop(Held& held);
    /// Takes the connection off the totals; true.
    bool Forget(const Held& held);
    void Wake();

    const Clock::duration deadline_;
    const std::size_t most_body_;
    const std::size_t most_queued_;
    int wake_;

    /// Guards the members below.
    std::mutex mutex_;
    std::condition_variable has_work_;
    std::vector<Held> reading_;
    std::deque<Held> queued_;
    /// The requests at a worker, by their connection, without their bytes.
    std::map<int, Held> under_way_;
    std::vector<Held> sending_;
    std::size_t buffered_ = 0;
    std::size_t connections_ = 0;
    std::uint64_t arrivals_ = 0;
    bool is_stopping_ = false;
    std::optional<Clock::time_point> end_;

    std::jthread thread_;
};

}  // namespace zentrail::server
