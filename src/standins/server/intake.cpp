#include "standins/server/intake.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "standins/server/request_head.h"
#include "standins/server/sockets.h"

namespace zentrail::server {
namespace {

/// How long the answers under way at a stop may take to go out.
constexpr auto kLastAnswers = std::chrono::seconds(1);

bool IsDropped(const Held& held) { return held.socket < 0; }

}  // namespace

Intake::Intake(Clock::duration deadline, std::size_t most_body, std::size_t most_queued, std::string proxy)
    : deadline_(deadline),
      most_body_(most_body),
      most_queued_(most_queued),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      shares_(std::move(proxy)) {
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
    Held held{.socket = socket, .deadline = Clock::now() + deadline_, .order = arrivals_++};
    held.address = PeerAddress(socket);
    held.client = ClientOf(held.address);
    if (is_stopping_ || (!shares_.HasRoomForConnection() && !MakeRoomFor(held))) {
        RefuseAsBusy(socket);
        return;
    }
    shares_.Join(held);
    // A client mostly sends its request as soon as it is connected, so that the request is often here already: taken
    // at once, it is never among the connections that wait to be read, which a flood of new ones from its address
    // could cut before the intake's next round came to it.
    if (Receive(held)) return;
    reading_.push_back(std::move(held));
    Wake();
}

std::optional<Intake::Work> Intake::Next() {
    std::unique_lock lock(mutex_);
    auto next = queued_.end();
    has_work_.wait(lock, [&] { return is_stopping_ || (next = NextInLine(queued_, under_way_)) != queued_.end(); });
    if (is_stopping_) return std::nullopt;
    Held held = std::move(*next);
    queued_.erase(next);
    Work work{held.socket, std::move(held.bytes), held.address};
    under_way_.emplace(held.socket, std::move(held));
    return work;
}

void Intake::Answer(int socket, std::string answer) {
    decltype(under_way_)::node_type node;
    {
        const std::lock_guard lock(mutex_);
        node = under_way_.extract(socket);
        if (node.empty()) return;
        shares_.Release(node.mapped());
        has_work_.notify_one();
    }
    Held& held = node.mapped();
    held.deadline = Clock::now() + deadline_;
    held.bytes = std::move(answer);
    held.is_answer = true;
    // Most answers go out whole at once, with no need to hold up the others.
    const bool is_sent = SendMore(held.socket, held.bytes, held.sent);

    const std::lock_guard lock(mutex_);
    if (is_sent) {
        Forget(held);
    } else if (!MakeRoom(held.bytes.size(), held)) {
        Cut(held.socket);
        Forget(held);
    } else {
        shares_.Hold(held, held.bytes.size());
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
        if (has_event(held) && SendMore(held.socket, held.bytes, held.sent)) {
            Forget(held);
            held.socket = -1;
        } else if (now >= held.deadline) {
            Drop(held);
        }
    }
    std::erase_if(reading_, IsDropped);
    std::erase_if(sending_, IsDropped);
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
    if (!MakeRoom(size, held)) {
        RefuseAsBusy(held.socket);
        return Forget(held);
    }
    held.bytes.append(buffer, size);
    shares_.Hold(held, size);
    const bool had_head = held.body_start > 0;
    const bool is_whole = IsWhole(held, most_body_);
    if (!had_head && held.body_start > 0) shares_.TakeForwarded(held);
    if (!is_whole) return false;
    Queue(std::move(held));
    return true;
}

void Intake::Queue(Held held) {
    queued_.push_back(std::move(held));
    if (queued_.size() > most_queued_) {
        const auto heaviest = HeaviestWaiting(queued_, under_way_);
        Drop(*heaviest);
        queued_.erase(heaviest);
    }
    has_work_.notify_one();
}

/// Whatever holds the most gives way, a request coming in or waiting or an answer that is not being read, of the
/// client that holds the most: it costs the most, and an ordinary request and its answer are small, so that neither
/// a flood of large ones nor one of many connections that each hold a little can keep them out.
bool Intake::MakeRoom(std::size_t size, const Held& asking) {
    const auto weight = [&](const Held& held) { return shares_.ByteWeight(held, asking, size); };
    while (!shares_.HasRoomForBytes(size)) {
        Held* heaviest = Heaviest(weight, &asking, reading_, queued_, sending_);
        if (!heaviest || weight(*heaviest) < weight(asking)) break;
        Drop(*heaviest);
    }
    std::erase_if(queued_, IsDropped);
    return shares_.HasRoomForBytes(size);
}

/// Requests that are waiting or under way are never cut: they have come in whole.
bool Intake::MakeRoomFor(const Held& newcomer) {
    const auto weight = [&](const Held& held) { return shares_.CutWeight(held, newcomer.client); };
    Held* cut = Heaviest(weight, nullptr, reading_, sending_);
    if (!cut || weight(*cut) < weight(newcomer)) return false;
    Drop(*cut);
    return true;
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
    shares_.Leave(held);
    return true;
}

void Intake::Wake() {
    const std::uint64_t one = 1;
    (void)!write(wake_, &one, sizeof one);
}

}  // namespace zentrail::server
