#include "standins/server/share_connections.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <tuple>

#include "standins/server/request_head.h"

namespace zentrail::server {
namespace {

/// Any more, and one gives way: each connection costs a file descriptor. Eight clients that crowd the server keep 64
/// each, more than a household of a dozen games that each have a few requests under way needs.
constexpr std::size_t kMostConnections = 512;
/// Of all requests and answers held together, from the first byte of a request to the last of its answer.
constexpr std::size_t kMostBytes = 64 * 1024 * 1024;
/// Of the requests of one session, and of one client, how many may be under way at once; the others wait in the
/// queue. A household's games seldom have more than a few under way together, since most take milliseconds.
constexpr std::size_t kMostUnderWayForSession = 4;
constexpr std::size_t kMostUnderWayForClient = 8;

/// How many requests under way are of the client of `held`, and how many of its session.
std::pair<std::size_t, std::size_t> UnderWay(const Held& held, const std::map<int, Held>& under_way) {
    std::pair<std::size_t, std::size_t> count;
    for (const Held& one : under_way | std::views::values) {
        count.first += one.client == held.client ? 1 : 0;
        count.second += one.token == held.token ? 1 : 0;
    }
    return count;
}

}  // namespace

ConnectionShares::ConnectionShares(std::string proxy) : proxy_(std::move(proxy)) {}

void ConnectionShares::Join(const Held& held) {
    Share& share = shares_[held.client];
    ++share.connections;
    share.bytes += held.counted;
    ++connections_;
    bytes_ += held.counted;
}

void ConnectionShares::Leave(const Held& held) {
    const auto share = shares_.find(held.client);
    share->second.bytes -= held.counted;
    if (--share->second.connections == 0) shares_.erase(share);
    --connections_;
    bytes_ -= held.counted;
}

void ConnectionShares::Hold(Held& held, std::size_t size) {
    held.counted += size;
    shares_[held.client].bytes += size;
    bytes_ += size;
}

void ConnectionShares::Release(Held& held) {
    shares_[held.client].bytes -= held.counted;
    bytes_ -= std::exchange(held.counted, 0);
}

/// Only the proxy's word is taken: any other client could name whomever it likes.
void ConnectionShares::TakeForwarded(Held& held) {
    if (proxy_.empty() || held.address != proxy_) return;
    auto address = ForwardedFor(HeadOf(held));
    if (!address) return;
    Leave(held);
    held.address = std::move(*address);
    held.client = ClientOf(held.address);
    Join(held);
}

bool ConnectionShares::HasRoomForConnection() const { return connections_ < kMostConnections; }

bool ConnectionShares::HasRoomForBytes(std::size_t size) const { return bytes_ + size <= kMostBytes; }

std::pair<std::size_t, std::uint64_t> ConnectionShares::CutWeight(const Held& held, std::string_view newcomer) const {
    const std::size_t count = ConnectionsOf(held.client) + (held.client == newcomer ? 1 : 0);
    return {count, std::numeric_limits<std::uint64_t>::max() - held.order};
}

std::pair<std::size_t, std::size_t> ConnectionShares::ByteWeight(const Held& held, const Held& asking,
                                                                 std::size_t size) const {
    const std::size_t client_bytes = BytesOf(held.client) + (held.client == asking.client ? size : 0);
    return {client_bytes, held.counted + (&held == &asking ? size : 0)};
}

std::size_t ConnectionShares::ConnectionsOf(const std::string& client) const {
    const auto share = shares_.find(client);
    return share == shares_.end() ? 0 : share->second.connections;
}

std::size_t ConnectionShares::BytesOf(const std::string& client) const {
    const auto share = shares_.find(client);
    return share == shares_.end() ? 0 : share->second.bytes;
}

/// The oldest request of the client, and then of the player, that has the fewest under way goes first, and one that
/// has a few under way already waits, so that a flood waits behind itself rather than in front of everybody else and
/// leaves the other workers free. Requests without a session, such as logins, are held back by their client's share
/// alone; the hashing pool bounds those.
std::deque<Held>::iterator NextInLine(std::deque<Held>& queued, const std::map<int, Held>& under_way) {
    auto next = queued.end();
    std::pair<std::size_t, std::size_t> fewest;
    for (auto one = queued.begin(); one != queued.end(); ++one) {
        const auto count = UnderWay(*one, under_way);
        const bool may_go =
            count.first < kMostUnderWayForClient && (one->token.empty() || count.second < kMostUnderWayForSession);
        if (may_go && (next == queued.end() || count < fewest)) {
            next = one;
            fewest = count;
        }
    }
    return next;
}

/// The client that holds the most requests waiting and under way loses one, so that a flood from many accounts, or
/// from none, makes room for others; of its requests, the player's that holds the most, and of those the largest and
/// then the oldest.
std::deque<Held>::iterator HeaviestWaiting(std::deque<Held>& queued, const std::map<int, Held>& under_way) {
    const auto weight = [&](const Held& held) {
        const auto [client, session] = UnderWay(held, under_way);
        const auto is_client = [&](const Held& one) { return one.client == held.client; };
        const auto is_session = [&](const Held& one) { return one.token == held.token; };
        return std::tuple(client + static_cast<std::size_t>(std::ranges::count_if(queued, is_client)),
                          session + static_cast<std::size_t>(std::ranges::count_if(queued, is_session)), held.counted);
    };
    return std::ranges::max_element(queued, {}, weight);
}

}  // namespace zentrail::server
