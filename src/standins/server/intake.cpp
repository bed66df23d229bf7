#include "standins/server/intake.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ranges>
#include <string_view>
#include <unordered_map>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace zentrail::server {
namespace {

/// Any more, and the oldest that is coming in or going out is closed: each connection costs a file descriptor.
constexpr std::size_t kMostPending = 512;
/// Of all requests and answers held together, from the first byte of a request to the last of its answer.
constexpr std::size_t kMostBuffered = 64 * 1024 * 1024;
constexpr std::size_t kMostHeadSize = 16 * 1024;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
/// Of the requests of one session, how many may be under way at once; the others wait in the queue.
constexpr std::size_t kMostUnderWayForOne = 4;
/// How long the answers under way at a stop may take to go out.
constexpr auto kLastAnswers = std::chrono::seconds(1);

void Close(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// Closes at once, and throws away what the system still holds of an answer.
void Cut(int socket) {
    const linger at_once{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    close(socket);
}

/// Where the line of a header starts in a head and where its "\r\n" ends, the case of its name aside.
std::optional<std::pair<std::size_t, std::size_t>> FindHeader(std::string_view head, std::string_view name) {
    const auto is_same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (auto start = head.find("\r\n"); start != std::string_view::npos;) {
        start += 2;
        const auto end = head.find("\r\n", start);
        if (end == std::string_view::npos) break;
        const auto line = head.substr(start, end - start);
        if (line.size() > name.size() && line[name.size()] == ':' &&
            std::ranges::equal(line.substr(0, name.size()), name, is_same)) {
            return std::pair(start, end + 2);
        }
        start = end;
    }
    return std::nullopt;
}

std::size_t ContentLength(std::string_view head) {
    const auto line = FindHeader(head, "Content-Length");
    if (!line) return 0;
    auto value = head.substr(line->first, line->second - 2 - line->first);
    value.remove_prefix(value.find(':') + 1);
    while (value.starts_with(' ')) value.remove_prefix(1);
    return static_cast<std::size_t>(std::max(ParseInt(std::string(value)).value_or(0), 0));
}

/// Answers as the server answers every refusal, with an error record, and closes the connection.
void Refuse(int socket, std::string_view status, std::string_view reason) {
    const auto body = fmt::format(R"({{"error":"{}"}})", reason);
    const auto reply = fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: {}\r\nConnection: close\r\n"
        "\r\n{}",
        status, body.size(), body);
    send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    Close(socket);
}

void RefuseAsBusy(int socket) { Refuse(socket, "503 Service Unavailable", "The server is busy; try again"); }

bool IsDropped(const auto& held) { return held.socket < 0; }

/// The IP address of the connection's peer, IPv4 without the IPv6 prefix that a dual-stack socket gives it.
std::string PeerAddress(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&peer)->sin_addr, text, sizeof text);
        return text;
    }
    if (peer.ss_family != AF_INET6) return {};
    const auto& address = reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&address)) {
        inet_ntop(AF_INET, &address.s6_addr[12], text, sizeof text);
    } else {
        inet_ntop(AF_INET6, &address, text, sizeof text);
    }
    return text;
}

}  // namespace

Intake::Intake(Clock::duration deadline, std::size_t most_body, std::size_t most_queued)
    : deadline_(deadline),
      most_body_(most_body),
      most_queued_(most_queued),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake_ < 0) throw Error("cannot make an event: {}", std::strerror(errno));
    thread_ = std::jthread([this] { Run(); });
}

Intake::~Intake() {
    Stop();
    {
        const std::lock_guard lock(mutex_);
        end_ = Clock::now() + kLastAnswers;
    }
    Wake();
    thread_.join();
    for (Held& held : sending_) Drop(held);
    for (const auto& [socket, held] : under_way_) Close(socket);
    close(wake_);
}

void Intake::Add(int socket) {
    const std::lock_guard lock(mutex_);
    if (is_stopping_ || (connections_ >= kMostPending && !CutOldest())) {
        RefuseAsBusy(socket);
        return;
    }
    reading_.push_back(
        {.socket = socket, .deadline = Clock::now() + deadline_, .order = arrivals_++, .address = PeerAddress(socket)});
    ++connections_;
    Wake();
}

std::optional<Intake::Work> Intake::Next() {
    std::unique_lock lock(mutex_);
    auto next = queued_.end();
    has_work_.wait(lock, [&] { return is_stopping_ || (next = NextInLine()) != queued_.end(); });
    if (is_stopping_) return std::nullopt;
    Held held = std::move(*next);
    queued_.erase(next);
    Work work{held.socket, std::move(held.bytes), held.address};
    under_way_.emplace(held.socket, std::move(held));
    return work;
}

/// The oldest request of the player who has the fewest under way goes first, and a player who has a few under way
/// already waits, so that one player's flood waits behind itself rather than in front of everybody else and leaves
/// the other workers free. Requests without a session, such as logins, are not held back; the hashing pool bounds
/// those.
std::deque<Intake::Held>::iterator Intake::NextInLine() {
    auto next = queued_.end();
    std::size_t fewest = 0;
    for (auto one = queued_.begin(); one != queued_.end(); ++one) {
        const std::size_t under_way = UnderWay(one->token);
        const bool may_go = one->token.empty() || under_way < kMostUnderWayForOne;
        if (may_go && (next == queued_.end() || under_way < fewest)) {
            next = one;
            fewest = under_way;
        }
    }
    return next;
}

void Intake::Answer(int socket, std::string answer) {
    decltype(under_way_)::node_type node;
    {
        const std::lock_guard lock(mutex_);
        node = under_way_.extract(socket);
        if (node.empty()) return;
        buffered_ -= std::exchange(node.mapped().counted, 0);
        has_work_.notify_one();
    }
    Held& held = node.mapped();
    held.deadline = Clock::now() + deadline_;
    held.bytes = std::move(answer);
    held.is_answer = true;
    // Most answers go out whole at once, with no need to hold up the others.
    const bool is_sent = SendMore(held);

    const std::lock_guard lock(mutex_);
    if (is_sent) {
        Forget(held);
    } else if (!MakeRoom(held.bytes.size(), &held)) {
        Cut(held.socket);
        Forget(held);
    } else {
        held.counted = held.bytes.size();
        buffered_ += held.counted;
        sending_.push_back(std::move(held));
        Wake();
    }
}

void Intake::Stop() {
    const std::lock_guard lock(mutex_);
    is_stopping_ = true;
    for (Held& held : reading_) Drop(held);
    for (Held& held : queued_) Drop(held);
    queued_.clear();
    has_work_.notify_all();
}

void Intake::Run() {
    std::unique_lock lock(mutex_);
    while (!end_ || (!sending_.empty() && Clock::now() < *end_)) Poll(lock);
}

void Intake::Poll(std::unique_lock<std::mutex>& lock) {
    std::vector<pollfd> polled{{wake_, POLLIN, 0}};
    auto next_deadline = end_.value_or(Clock::now() + std::chrono::seconds(1));
    for (const Held& held : reading_) {
        polled.push_back({held.socket, POLLIN, 0});
        next_deadline = std::min(next_deadline, held.deadline);
    }
    for (const Held& held : sending_) {
        polled.push_back({held.socket, POLLOUT, 0});
        next_deadline = std::min(next_deadline, held.deadline);
    }
    lock.unlock();
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next_deadline - Clock::now());
    poll(polled.data(), polled.size(), static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
    std::uint64_t count = 0;
    (void)!read(wake_, &count, sizeof count);
    lock.lock();

    // What happened meanwhile may have closed a connection, whose descriptor a new one may have taken; at worst that
    // one is tried once for nothing.
    std::unordered_map<int, short> events;
    for (const pollfd& one : polled) events.emplace(one.fd, one.revents);
    const auto has_event = [&](const Held& held) {
        const auto found = events.find(held.socket);
        return found != events.end() && found->second != 0;
    };
    // Connections are only marked here and taken out after, since dropping one may need to weigh all the others.
    const auto now = Clock::now();
    for (Held& held : reading_) {
        if (IsDropped(held)) continue;
        if (has_event(held) && Receive(held)) {
            held.socket = -1;
        } else if (now >= held.deadline) {
            Refuse(held.socket, "408 Request Timeout", "The request did not come in whole in time");
            Forget(held);
            held.socket = -1;
        }
    }
    for (Held& held : sending_) {
        if (IsDropped(held)) continue;
        if (has_event(held) && SendMore(held)) {
            Forget(held);
            held.socket = -1;
        } else if (now >= held.deadline) {
            Drop(held);
        }
    }
    std::erase_if(reading_, IsDropped<Held>);
    std::erase_if(sending_, IsDropped<Held>);
}

bool Intake::Receive(Held& held) {
    char buffer[16 * 1024];
    const auto received = recv(held.socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return false;
    if (received <= 0) {
        Close(held.socket);
        return Forget(held);
    }
    const auto size = static_cast<std::size_t>(received);
    if (!MakeRoom(size, &held)) {
        RefuseAsBusy(held.socket);
        return Forget(held);
    }
    held.bytes.append(buffer, size);
    held.counted += size;
    buffered_ += size;
    if (!IsWhole(held)) return false;
    Queue(std::move(held));
    return true;
}

bool Intake::SendMore(Held& held) {
    const auto sent =
        send(held.socket, held.bytes.data() + held.sent, held.bytes.size() - held.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return false;
    if (sent > 0) held.sent += static_cast<std::size_t>(sent);
    if (sent > 0 && held.sent < held.bytes.size()) return false;
    Close(held.socket);
    return true;
}

/// When the queue is full, the player who holds the most requests waiting and under way loses their largest, the
/// oldest of those alike, so that one player's flood makes room for others.
void Intake::Queue(Held held) {
    queued_.push_back(std::move(held));
    if (queued_.size() > most_queued_) {
        const auto heaviest = std::ranges::max_element(
            queued_, {}, [this](const Held& one) { return std::pair(Share(one.token), one.counted); });
        Drop(*heaviest);
        queued_.erase(heaviest);
    }
    has_work_.notify_one();
}

std::size_t Intake::UnderWay(std::string_view token) const {
    const auto is_theirs = [&](const Held& one) { return one.token == token; };
    return static_cast<std::size_t>(std::ranges::count_if(under_way_ | std::views::values, is_theirs));
}

std::size_t Intake::Share(std::string_view token) const {
    const auto is_theirs = [&](const Held& one) { return one.token == token; };
    return static_cast<std::size_t>(std::ranges::count_if(queued_, is_theirs)) + UnderWay(token);
}

bool Intake::IsWhole(Held& held) const {
    if (held.body_start == 0) {
        const auto end = held.bytes.find(kHeadEnd);
        if (end == std::string::npos) return held.bytes.size() > kMostHeadSize;  // for the library to refuse
        held.body_start = end + kHeadEnd.size();
        ReadHead(held);
    }
    return held.bytes.size() >= held.body_start + held.body_size;
}

/// Only a body of a stated length is waited for, which is all that the game sends. A chunked one has to come with its
/// head, and one that is too large is left to the library to refuse by its length.
void Intake::ReadHead(Held& held) const {
    const auto head = [&] { return std::string_view(held.bytes).substr(0, held.body_start - 2); };
    if (const auto token = FindHeader(head(), "Token")) {
        const auto line = head().substr(token->first, token->second - 2 - token->first);
        held.token = Trim(line.substr(line.find(':') + 1));
    }
    if (FindHeader(head(), "Transfer-Encoding")) return;
    held.body_size = ContentLength(head());
    if (held.body_size > most_body_) held.body_size = 0;

    // The go-ahead is given here, so the library must not give it again after the body.
    if (const auto expect = FindHeader(head(), "Expect")) {
        held.bytes.erase(expect->first, expect->second - expect->first);
        held.body_start -= expect->second - expect->first;
        if (held.body_size > 0 && held.bytes.size() == held.body_start) {
            const std::string_view go_on = "HTTP/1.1 100 Continue\r\n\r\n";
            send(held.socket, go_on.data(), go_on.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
}

/// Whatever holds the most gives way, a request coming in or waiting or an answer that is not being read: it costs the
/// most, and an ordinary request and its answer are small, so a flood of large ones cannot keep them out.
bool Intake::MakeRoom(std::size_t size, const Held* asking) {
    const std::size_t wanted = (asking ? asking->counted : 0) + size;
    while (buffered_ + size > kMostBuffered) {
        Held* largest = nullptr;
        const auto weigh = [&](Held& held) {
            if (!IsDropped(held) && &held != asking && (!largest || held.counted > largest->counted)) largest = &held;
        };
        std::ranges::for_each(reading_, weigh);
        std::ranges::for_each(queued_, weigh);
        std::ranges::for_each(sending_, weigh);
        if (!largest || largest->counted < wanted) break;
        Drop(*largest);
    }
    std::erase_if(queued_, IsDropped<Held>);
    return buffered_ + size <= kMostBuffered;
}

bool Intake::CutOldest() {
    Held* oldest = nullptr;
    const auto weigh = [&](Held& held) {
        if (!IsDropped(held) && (!oldest || held.order < oldest->order)) oldest = &held;
    };
    std::ranges::for_each(reading_, weigh);
    std::ranges::for_each(sending_, weigh);
    if (oldest) Drop(*oldest);
    return oldest != nullptr;
}

void Intake::Drop(Held& held) {
    if (IsDropped(held)) return;
    if (held.is_answer) {
        Cut(held.socket);
    } else {
        RefuseAsBusy(held.socket);
    }
    Forget(held);
    held.socket = -1;
}

bool Intake::Forget(const Held& held) {
    buffered_ -= held.counted;
    --connections_;
    return true;
}

void Intake::Wake() {
    const std::uint64_t one = 1;
    (void)!write(wake_, &one, sizeof one);
}

}  // namespace zentrail::server
