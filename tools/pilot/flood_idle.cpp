#include "pilot/flood_idle.h"

#include <atomic>
#include <deque>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "online/api/api_records.h"
#include "pilot/flood.h"
#include "standins/server/house_runs.h"
#include "standins/server/run_checks.h"
#include "standins/server/sockets.h"

namespace zentrail {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kFloodAddress = "127.0.0.2";
constexpr const char* kHonestAddress = "127.0.0.3";
/// 80 KiB/s, in steps small enough to look like a steady stream to the server.
constexpr std::size_t kStepBytes = 2048;
constexpr auto kStepTime = 25ms;

/// A shipped house run of about 15 KB that the server takes, as a player would upload it, and its level key.
std::pair<std::string, std::string> HonestRun() {
    server::HouseRuns file(server::ShippedHouseRuns());
    for (const auto& house : file.ReadAll()) {
        const APIRecords::RunData run = house.AsUpload();
        auto body = run.ToString();
        if (body.size() >= 14'000 && body.size() <= 16'000 && !server::ProblemWithRun(run, house.level))
            return {house.level, std::move(body)};
    }
    throw Error("no house run of about 15 KB in {}", server::ShippedHouseRuns().string());
}

/// Sends `request` at 80 KiB/s from the honest address and waits for its answer: its status, or 0 for none.
int SendSlowly(int port, std::string_view request) {
    const int socket = ConnectFrom(kHonestAddress, port);
    if (socket < 0) return 0;
    bool is_sent = true;
    for (std::size_t at = 0; is_sent && at < request.size(); at += kStepBytes) {
        const auto step = request.substr(at, kStepBytes);
        is_sent = send(socket, step.data(), step.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(step.size());
        std::this_thread::sleep_for(kStepTime);
    }
    char head[12] = {};
    const bool has_answer = is_sent && recv(socket, head, sizeof head, MSG_WAITALL) == sizeof head;
    close(socket);
    return has_answer ? StatusOf(std::string_view(head, sizeof head)) : 0;
}

/// Opens connection after connection and sends nothing, keeping only the last `held` open.
void HoldIdle(int port, int held, const std::atomic<bool>& is_over, std::atomic<int>& connections) {
    std::deque<int> open;
    while (!is_over) {
        const int socket = ConnectFrom(kFloodAddress, port);
        if (socket < 0) {
            std::this_thread::sleep_for(10ms);
            continue;
        }
        ++connections;
        open.push_back(socket);
        if (open.size() > static_cast<std::size_t>(held)) {
            // At once, without the wait that would keep the pair of ends from being used again.
            server::Cut(open.front());
            open.pop_front();
        }
    }
    for (const int socket : open) server::Cut(socket);
}

}  // namespace

std::string IdleFloodFigures::ToJson() const {
    return fmt::format(
        R"({{"connections":{},"most_files":{},"uploads":{},"stored":{},"busy":{},"unanswered":{},"slowest_ms":{:.0f}}})",
        connections, most_files, uploads, stored, busy, unanswered, slowest_ms);
}

IdleFloodFigures RunIdleFlood(const IdleFloodSetup& setup) {
    const auto [token, id] = FloodLogIn(setup.port, "Honest");
    const auto [level, body] = HonestRun();
    const auto upload = RawRequest("PUT", fmt::format("/championships/{}/{}/2", id, level), token, body);

    IdleFloodFigures figures{.uploads = setup.uploads};
    std::atomic<bool> is_over = false;
    std::atomic<int> connections = 0;
    {
        std::vector<std::jthread> flood;
        for (int i = 0; i < setup.threads; ++i) {
            flood.emplace_back([&] { HoldIdle(setup.port, setup.held, is_over, connections); });
        }
        const FileWatch files(setup.pid);
        std::this_thread::sleep_for(1s);
        for (int i = 0; i < setup.uploads; ++i) {
            const auto start = Clock::now();
            const int status = SendSlowly(setup.port, upload);
            figures.slowest_ms =
                std::max(figures.slowest_ms, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            figures.stored += status == 200 ? 1 : 0;
            figures.busy += status == 503 ? 1 : 0;
            figures.unanswered += status == 0 ? 1 : 0;
            std::this_thread::sleep_for(200ms);
        }
        is_over = true;
        figures.most_files = files.Most();
    }
    figures.connections = connections;
    return figures;
}

}  // namespace zentrail
