#include "pilot/flood_accounts.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "online/api/api_records.h"
#include "pilot/flood.h"

namespace zentrail {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFloodAddress = "127.0.0.2";
constexpr auto kPlayerAddress = "127.0.0.3";

/// A connection from `source`, an address of this machine, to the server on loopback; -1 if there is none.
int ConnectFrom(const char* source, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval timeout{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    // The port is chosen at the connection, so that tens of thousands of them from one address do not run out.
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
        return socket;
    }
    close(socket);
    return -1;
}

/// The status of the answer to a login, sent from `source`; 0 if none came.
int LogInFrom(const char* source, int port, const std::string& username, const std::string& password) {
    const int socket = ConnectFrom(source, port);
    if (socket < 0) return 0;
    const auto request =
        RawRequest("POST", "/auth/login", "", APIRecords::ToJson(APIRecords::LoginRequest{username, password}));
    std::string answer;
    if (send(socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
        char buffer[4096];
        for (ssize_t received = 0; (received = recv(socket, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, static_cast<std::size_t>(received));
        }
    }
    close(socket);
    return answer.starts_with("HTTP/1.1 ") ? ParseInt(answer.substr(9, 3)).value_or(0) : 0;
}

std::string Counts(const std::map<int, int>& by_status) {
    std::vector<std::string> counts;
    for (const auto& [status, count] : by_status) counts.push_back(fmt::format(R"("{}":{})", status, count));
    return fmt::format("{{{}}}", fmt::join(counts, ","));
}

}  // namespace

std::string AccountFloodFigures::ToJson() const {
    return fmt::format(R"({{"flood":{},"returning":{},"slowest_ms":{:.0f}}})", Counts(flood), Counts(returning),
                       slowest_ms);
}

AccountFloodFigures RunAccountFlood(const AccountFloodSetup& setup) {
    const std::string password = "the returning player's password";
    // Made before the flood; when it is made on a server that has seen this account, that is a login like any other.
    LogInFrom(kPlayerAddress, setup.port, "Returning", password);

    AccountFloodFigures figures;
    std::mutex mutex;
    const auto run = Clock::now().time_since_epoch().count();
    const auto end = Clock::now() + std::chrono::seconds(setup.seconds);
    {
        std::vector<std::jthread> flood;
        for (int client = 0; client < setup.clients; ++client) {
            flood.emplace_back([&, client] {
                for (int attempt = 0; Clock::now() < end; ++attempt) {
                    const auto name = fmt::format("flood-{}-{}-{}", run, client, attempt);
                    const int status = LogInFrom(kFloodAddress, setup.port, name, "pw");
                    const std::lock_guard lock(mutex);
                    ++figures.flood[status];
                }
            });
        }
        while (Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto start = Clock::now();
            const int status = LogInFrom(kPlayerAddress, setup.port, "Returning", password);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            const std::lock_guard lock(mutex);
            ++figures.returning[status];
            figures.slowest_ms = std::max(figures.slowest_ms, ms);
        }
    }
    return figures;
}

}  // namespace zentrail
