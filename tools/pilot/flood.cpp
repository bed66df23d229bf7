#include "pilot/flood.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "online/api/api_records.h"
#include "online/ghosts/ghost_container.h"

namespace zentrail {
namespace {

using Clock = std::chrono::steady_clock;

/// Each client keeps this many connections open unread, which the server has to answer by its deadline.
constexpr std::size_t kUnreadPerClient = 32;

bool SendWhole(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// The value of a line such as "VmHWM:  123456 kB" in /proc/PID/status, in kB.
double StatusKilobytes(int pid, std::string_view name) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(name)) continue;
        const auto value = Trim(std::string_view(line).substr(name.size()));
        return ParseDouble(value.substr(0, value.find(' '))).value_or(0);
    }
    return 0;
}

}  // namespace

std::string FloodFigures::ToJson() const {
    return fmt::format(R"({{"requests":{},"peak_mib":{:.0f},"most_files":{},"unanswered":{},"slowest_ms":{:.0f}}})",
                       requests, peak_mib, most_files, unanswered, slowest_ms);
}

FileWatch::FileWatch(int pid)
    : thread_([this, pid](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              most_ = std::max(most_.load(), OpenFilesOf(pid));
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
      }) {}

Flood::Flood(int port, int pid, std::string request, int clients, std::chrono::milliseconds length)
    : port_(port), pid_(pid), request_(std::move(request)), files_(pid) {
    const auto end = Clock::now() + length;
    for (int client = 0; client < clients; ++client) threads_.emplace_back([this, end] { Send(end); });
}

Flood::~Flood() {
    is_over_ = true;
    threads_.clear();
}

FloodFigures Flood::Figures() const { return {requests_, PeakMebibytesOf(pid_), files_.Most()}; }

void Flood::Send(Clock::time_point end) {
    std::vector<int> unread;
    while (!is_over_ && Clock::now() < end) {
        const int socket = ConnectFrom("127.0.0.1", port_, std::chrono::seconds(2));
        if (socket < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (SendWhole(socket, request_)) ++requests_;
        unread.push_back(socket);
        if (unread.size() > kUnreadPerClient) {
            close(unread.front());
            unread.erase(unread.begin());
        }
    }
    for (const int socket : unread) close(socket);
}

FloodFigures RunFlood(const FloodSetup& setup) {
    const auto [token, id] = FloodLogIn(setup.port, "Flood");
    const auto player = FloodLogIn(setup.port, "Player");
    const auto upload = RawRequest("PUT", "/championships/" + id + "/Level0-1/2", token, LargeUpload());
    const auto ordinary = RawRequest("GET", "/users/" + player.second, player.first);

    const auto end = Clock::now() + std::chrono::seconds(setup.seconds);
    const Flood flood(setup.port, setup.pid, upload, setup.clients, std::chrono::seconds(setup.seconds));
    int unanswered = 0;
    double slowest_ms = 0;
    while (Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const auto start = Clock::now();
        unanswered += Ask(setup.port, ordinary).first == 200 ? 0 : 1;
        slowest_ms = std::max(slowest_ms, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    auto figures = flood.Figures();
    figures.unanswered = unanswered;
    figures.slowest_ms = slowest_ms;
    return figures;
}

std::string RawRequest(std::string_view method, std::string_view path, std::string_view token, std::string_view body) {
    return fmt::format(
        "{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nToken: {}\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        method, path, token, body.size(), body);
}

int ConnectFrom(std::string_view source, int port, std::chrono::seconds patience) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval timeout{.tv_sec = patience.count(), .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    // The port is chosen at the connection, by the whole pair of ends, so that tens of thousands of them from one
    // address fit.
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, std::string(source).c_str(), &from.sin_addr);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
        return socket;
    }
    close(socket);
    return -1;
}

std::pair<int, std::string> Ask(int port, const std::string& request, std::chrono::seconds patience,
                                std::string_view source) {
    const int socket = ConnectFrom(source, port, patience);
    std::string answer;
    if (socket >= 0 && SendWhole(socket, request)) {
        char buffer[64 * 1024];
        for (ssize_t received = 0; (received = recv(socket, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, static_cast<std::size_t>(received));
        }
    }
    if (socket >= 0) close(socket);
    const auto body = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 ") || body == std::string::npos) return {0, ""};
    return {StatusOf(answer), answer.substr(body + 4)};
}

int StatusOf(std::string_view head) {
    return head.starts_with("HTTP/1.1 ") ? ParseInt(head.substr(9, 3)).value_or(0) : 0;
}

std::pair<std::string, std::string> FloodLogIn(int port, const std::string& name) {
    const auto login = APIRecords::ToJson(APIRecords::LoginRequest{name, "a password of " + name});
    // Hashing a password is slow on purpose.
    const auto [status, body] = Ask(port, RawRequest("POST", "/auth/login", "", login), std::chrono::seconds(30));
    if (status != 200) throw Error("cannot log in as {}: {} {}", name, status, body);
    const auto session = APIRecords::FromJson<APIRecords::LoginResponse>(body);
    return {session.token, session.user.id};
}

std::string LargeUpload() {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> noise(0, 1000);
    std::vector<GhostFrame> frames;
    for (int i = 0; i < 37'000; ++i) {
        frames.emplace_back(static_cast<float>(i) * 100).states = {{{noise(random), noise(random)}, noise(random) / 3},
                                                                   {{noise(random), noise(random)}, noise(random) / 3},
                                                                   {{noise(random), noise(random)}, noise(random) / 3}};
    }
    APIRecords::RunData run{.platform = "Linux", .finished = false, .car = 2, .runtime = 3700};
    run.SetBytes(PackGhost(GhostPayload({"Flood", 1, 2, 0, 0, 3700, std::move(frames)})));
    return run.ToString();
}

double PeakMebibytesOf(int pid) { return StatusKilobytes(pid, "VmHWM:") / 1024; }

int OpenFilesOf(int pid) {
    std::error_code error;
    const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", pid), error);
    return error ? 0 : static_cast<int>(std::ranges::distance(files, std::filesystem::directory_iterator()));
}

}  // namespace zentrail
