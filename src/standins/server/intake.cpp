#include "standins/server/intake.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>

#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace zentrail::server {
namespace {

/// Any more, and the oldest is closed: each waiting one costs a file descriptor.
constexpr std::size_t kMostPending = 512;
/// Of all waiting requests together; the one that would pass it is refused.
constexpr std::size_t kMostBuffered = 64 * 1024 * 1024;
constexpr std::size_t kMostHeadSize = 16 * 1024;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

void Close(int socket) {
    shutdown(socket, SHUT_RDWR);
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

}  // namespace

struct Intake::Pending {
    int socket;
    Clock::time_point deadline;
    std::string bytes;
    /// Where the body starts, once the head is in.
    std::size_t body_start = 0;
    std::size_t body_size = 0;
    /// What it adds to the intake's total; the bytes themselves are handed on.
    std::size_t buffered = 0;
};

Intake::Intake(Handoff handoff, Clock::duration deadline, std::size_t most_body)
    : handoff_(std::move(handoff)),
      deadline_(deadline),
      most_body_(most_body),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake_ < 0) throw Error("cannot make an event: {}", std::strerror(errno));
    thread_ = std::jthread([this] { Run(); });
}

Intake::~Intake() {
    {
        const std::lock_guard lock(mutex_);
        is_stopping_ = true;
    }
    const std::uint64_t one = 1;
    (void)!write(wake_, &one, sizeof one);
    thread_.join();
    for (const Pending& pending : pending_) Close(pending.socket);
    for (const int socket : added_) Close(socket);
    close(wake_);
}

void Intake::Add(int socket) {
    {
        const std::lock_guard lock(mutex_);
        added_.push_back(socket);
    }
    const std::uint64_t one = 1;
    (void)!write(wake_, &one, sizeof one);
}

void Intake::Run() {
    std::vector<pollfd> polled;
    while (true) {
        if (!TakeNew()) return;

        polled.assign(1, {wake_, POLLIN, 0});
        auto next_deadline = Clock::now() + std::chrono::seconds(1);
        for (const Pending& pending : pending_) {
            polled.push_back({pending.socket, POLLIN, 0});
            next_deadline = std::min(next_deadline, pending.deadline);
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next_deadline - Clock::now());
        poll(polled.data(), polled.size(), static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));

        std::uint64_t count = 0;
        (void)!read(wake_, &count, sizeof count);
        const auto now = Clock::now();
        std::size_t index = 1;
        std::erase_if(pending_, [&](Pending& pending) {
            const short events = polled[index++].revents;
            if (events != 0 && Receive(pending)) return true;
            if (now < pending.deadline) return false;
            Refuse(pending.socket, "408 Request Timeout", "The request did not come in whole in time");
            return Forget(pending);
        });
    }
}

bool Intake::TakeNew() {
    const std::lock_guard lock(mutex_);
    if (is_stopping_) return false;
    for (const int socket : added_) {
        // The oldest has had the longest to send its request, and a newcomer is most likely an ordinary one.
        if (pending_.size() >= kMostPending) {
            RefuseAsBusy(pending_.front().socket);
            Forget(pending_.front());
            pending_.erase(pending_.begin());
        }
        pending_.push_back({socket, Clock::now() + deadline_, {}});
    }
    added_.clear();
    return true;
}

bool Intake::Receive(Pending& pending) {
    char buffer[16 * 1024];
    const auto received = recv(pending.socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return false;
    if (received <= 0) {
        Close(pending.socket);
        return Forget(pending);
    }
    if (buffered_ + static_cast<std::size_t>(received) > kMostBuffered) {
        RefuseAsBusy(pending.socket);
        return Forget(pending);
    }
    pending.bytes.append(buffer, static_cast<std::size_t>(received));
    pending.buffered += static_cast<std::size_t>(received);
    buffered_ += static_cast<std::size_t>(received);
    if (!IsWhole(pending)) return false;
    handoff_(pending.socket, std::move(pending.bytes));
    return Forget(pending);
}

bool Intake::Forget(const Pending& pending) {
    buffered_ -= pending.buffered;
    return true;
}

bool Intake::IsWhole(Pending& pending) {
    if (pending.body_start == 0) {
        const auto end = pending.bytes.find(kHeadEnd);
        if (end == std::string::npos) return pending.bytes.size() > kMostHeadSize;  // for the library to refuse
        pending.body_start = end + kHeadEnd.size();
        ReadHead(pending);
    }
    return pending.bytes.size() >= pending.body_start + pending.body_size;
}

/// Only a body of a stated length is waited for, which is all that the game sends. A chunked one has to come with its
/// head, and one that is too large is left to the library to refuse by its length.
void Intake::ReadHead(Pending& pending) const {
    const auto head = [&] { return std::string_view(pending.bytes).substr(0, pending.body_start - 2); };
    if (FindHeader(head(), "Transfer-Encoding")) return;
    pending.body_size = ContentLength(head());
    if (pending.body_size > most_body_) pending.body_size = 0;

    // The go-ahead is given here, so the library must not give it again after the body.
    if (const auto expect = FindHeader(head(), "Expect")) {
        pending.bytes.erase(expect->first, expect->second - expect->first);
        pending.body_start -= expect->second - expect->first;
        if (pending.body_size > 0 && pending.bytes.size() == pending.body_start) {
            const std::string_view go_on = "HTTP/1.1 100 Continue\r\n\r\n";
            send(pending.socket, go_on.data(), go_on.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
}

}  // namespace zentrail::server
