#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "standins/server/client_address.h"

namespace zentrail::server {

/// A connection that the intake holds: its request coming in, waiting or under way, or its answer going out.
struct Held {
    int socket;
    std::chrono::steady_clock::time_point deadline;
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
    /// The peer's IP address, such as "127.0.0.2" or "::1", or the one that the proxy in front gave for it.
    std::string address;
    /// Whom it counts for in the shares: ClientOf(address).
    std::string client;
    bool is_answer = false;
    std::size_t sent = 0;
};

/// How the clients share what the intake holds, so that no one of them takes what the others need: when connections
/// or bytes run short, the client that holds the most gives way, and the workers take the requests of the client that
/// has the fewest under way first.
class ConnectionShares {
public:
    /// `proxy` is the address of a reverse proxy in front, whose connections count for the proxy until their head
    /// says whose they are; empty if there is none.
    explicit ConnectionShares(std::string proxy);

    /// Counts a new connection for its client.
    void Join(const Held& held);
    /// Takes the connection off the counts, with its bytes.
    void Leave(const Held& held);
    /// Counts `size` more bytes that the connection holds.
    void Hold(Held& held, std::size_t size);
    /// Takes the connection's bytes off the counts.
    void Release(Held& held);
    /// Counts a request whose head is in, with its bytes, for the client that the proxy in front named in it, if it
    /// came from the proxy.
    void TakeForwarded(Held& held);

    /// Whether a new connection can be taken without another giving way.
    bool HasRoomForConnection() const;
    /// Whether all connections together can hold `size` more bytes, within 64 MiB.
    bool HasRoomForBytes(std::size_t size) const;
    /// Which connection gives way for a new one of `newcomer`, the more so the larger the value: one of the client
    /// that holds the most connections, counting the new one, and of that client's the oldest.
    std::pair<std::size_t, std::uint64_t> CutWeight(const Held& held, std::string_view newcomer) const;
    /// Which connection gives way for `asking` to hold `size` more bytes, the more so the larger the value: one of the
    /// client that holds the most bytes, and of that client's the largest.
    std::pair<std::size_t, std::size_t> ByteWeight(const Held& held, const Held& asking, std::size_t size) const;

private:
    struct Share {
        std::size_t connections = 0;
        std::size_t bytes = 0;
    };

    std::size_t ConnectionsOf(const std::string& client) const;
    std::size_t BytesOf(const std::string& client) const;

    const std::string proxy_;
    std::unordered_map<std::string, Share> shares_;
    std::size_t connections_ = 0;
    std::size_t bytes_ = 0;
};

/// Of the connections in `lists` that are not dropped, other than `asking`, the one of the largest `weight`; none if
/// there is none.
template <class Weight, class... Lists>
Held* Heaviest(const Weight& weight, const Held* asking, Lists&... lists) {
    Held* heaviest = nullptr;
    const auto weigh = [&](Held& held) {
        if (held.socket >= 0 && &held != asking && (!heaviest || weight(held) > weight(*heaviest))) heaviest = &held;
    };
    (std::ranges::for_each(lists, weigh), ...);
    return heaviest;
}

/// The request that a worker is to take next; `queued.end()` if every one waits for others of its client or session.
std::deque<Held>::iterator NextInLine(std::deque<Held>& queued, const std::map<int, Held>& under_way);

/// The waiting request that gives way when the queue is full.
std::deque<Held>::iterator HeaviestWaiting(std::deque<Held>& queued, const std::map<int, Held>& under_way);

}  // namespace zentrail::server
