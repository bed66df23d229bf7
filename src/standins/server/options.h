#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/date_time.h"

namespace zentrail::server {

/// How a server is run. The defaults suit one that a single game runs for itself.
struct Options {
    /// The folder of its database, "server.db".
    std::filesystem::path data_folder;
    /// The file of house runs, which need not exist.
    std::filesystem::path house_runs;
    std::string host = "127.0.0.1";
    /// The address of a reverse proxy in front, from which alone the client's address in X-Forwarded-For is taken, in
    /// the form of NormalAddress; empty if there is none.
    std::string proxy;
    /// 0 takes any free port.
    int port = 0;
    std::size_t threads = 2;
    /// How long a request may take to come in whole, and its answer to go out.
    std::chrono::milliseconds request_deadline = std::chrono::seconds(10);
    /// The cost of checking a password; 20,000 rounds take about 5 ms.
    int hash_rounds = 20'000;
    /// Of the threads, how many may hash passwords at once. Logins beyond the few that they can keep waiting are
    /// refused at once, so that they never take the threads that other requests need.
    std::size_t hash_threads = 1;
    /// Past this many bytes of data, new accounts and new places for runs are refused; players may still replace their
    /// runs until the file is an eighth larger. A gibibyte holds the best runs of about 500 players who have driven
    /// every track, at some 550 bytes for each second of a run.
    std::uint64_t max_database_size = std::uint64_t{1} << 30;
    /// Seeds the draw of opponents.
    std::uint64_t seed = 0;
    /// The present instant in UTC; called on the server's threads.
    std::function<DateTime()> clock;
};

}  // namespace zentrail::server
