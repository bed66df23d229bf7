#include "pilot/flood_accounts.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/strings.h"
#include "online/api/api_records.h"
#include "pilot/flood.h"

namespace zentrail {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFloodAddress = "127.0.0.2";
constexpr auto kPlayerAddress = "127.0.0.3";

/// The status of the answer to a login, sent from `source`; 0 if none came.
int LogInFrom(const char* source, int port, const std::string& username, const std::string& password) {
    const auto request =
        RawRequest("POST", "/auth/login", "", APIRecords::ToJson(APIRecords::LoginRequest{username, password}));
    return Ask(port, request, std::chrono::seconds(10), source).first;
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
