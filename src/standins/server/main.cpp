#include <csignal>
#include <cstring>
#include <random>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/app_info.h"
#include "engine/storage/data_folder.h"
#include "standins/server/client_address.h"
#include "standins/server/house_runs.h"
#include "standins/server/server.h"

namespace zentrail::server {
namespace {

DateTime SystemTime() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto since_1970 = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {DateTime::kUnixEpochTicks + since_1970.count(), DateTime::Kind::Utc};
}

/// Such as "512MiB" or "4GiB"; a bare number counts MiB.
std::uint64_t ByteSize(std::string_view text) {
    std::string_view number = text;
    std::uint64_t unit = 1 << 20;
    for (const auto& [suffix, bytes] : {std::pair{"MiB", 1 << 20}, std::pair{"GiB", 1 << 30}}) {
        if (number.ends_with(suffix)) {
            number.remove_suffix(std::strlen(suffix));
            unit = bytes;
        }
    }
    const auto count = ParseInt64(number);
    if (!count || *count < 1 || *count > (1 << 20)) {
        throw Error("--max-db-size needs a size such as 512MiB or 4GiB, not \"{}\"", text);
    }
    return static_cast<std::uint64_t>(*count) * unit;
}

/// The address of a reverse proxy, such as "127.0.0.1" or "::1"; empty for none.
std::string ProxyAddress(const std::string& text) {
    if (text.empty()) return {};
    if (auto address = NormalAddress(text)) return *address;
    throw Error("--proxy needs the IP address of the proxy, not \"{}\"", text);
}

Options OptionsFor(const std::string& folder, const std::string& address, const std::string& max_size,
                   const std::string& proxy) {
    const auto colon = address.rfind(':');
    const auto port = ParseInt(address.substr(colon + 1));
    if (colon == std::string::npos || colon == 0 || !port || *port < 0 || *port > 65535) {
        throw Error("--listen needs HOST:PORT, not \"{}\"", address);
    }
    auto host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    return {.data_folder = folder,
            .house_runs = ShippedHouseRuns(),
            .host = host,
            .proxy = ProxyAddress(proxy),
            .port = *port,
            .threads = 16,
            .hash_rounds = 600'000,
            .hash_threads = 2,
            .max_database_size = ByteSize(max_size),
            .seed = std::random_device()(),
            .clock = SystemTime};
}

/// Serves until SIGINT or SIGTERM. They are blocked first, so that the server's threads leave them to this one.
int Serve(const Options& options) {
    // Runs and answers of megabytes come and go on every worker. With a heap for each thread, the allocator would keep
    // what each one freed for it alone, and the peak would grow with the number of workers rather than with what the
    // bounds let in. One heap serves them all about as fast.
    mallopt(M_ARENA_MAX, 1);

    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&stop_signals, signal);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    const DataFolder lock(options.data_folder);
    const Server server(options);
    if (!server.WaitUntilServing()) return EXIT_FAILURE;
    Log::Info("Listening on {}", server.Url());
    int signal = 0;
    sigwait(&stop_signals, &signal);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zentrail::server

int main(int argc, char** argv) {
    using namespace zentrail;
    std::string folder;
    std::string address = "127.0.0.1:8080";
    std::string max_size = "1GiB";
    std::string proxy;
    CLI::App app("The Zentrail server: accounts, runs and opponents for several players.");
    app.add_option("--data", folder, "The folder of the server's database")->type_name("DIR")->required();
    app.add_option("--listen", address, "Where to listen")->type_name("HOST:PORT")->capture_default_str();
    app.add_option("--max-db-size", max_size,
                   "Past this, the database takes no new accounts or tracks, only better runs (MiB or GiB)")
        ->type_name("SIZE")
        ->capture_default_str();
    app.add_option("--proxy", proxy,
                   "A reverse proxy in front, whose X-Forwarded-For alone names the client's address for its shares")
        ->type_name("ADDR");
    app.set_version_flag("--version", std::string(AppInfo::Version()));
    try {
        app.parse(argc, argv);
        return server::Serve(server::OptionsFor(folder, address, max_size, proxy));
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
