#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zentrail {

/// What a game server's process held while a flood lasted.
struct FloodFigures {
    /// Requests sent whole.
    int requests = 0;
    /// The process's peak memory since it started.
    double peak_mib = 0;
    /// The most files that it had open at once.
    int most_files = 0;
    /// Of the ordinary requests of another player meanwhile, how many went unanswered, and the slowest answer.
    int unanswered = 0;
    double slowest_ms = 0;

    std::string ToJson() const;
};

/// Counts the open files of process `pid` now and then until it is destroyed, and keeps the most that it saw.
class FileWatch {
public:
    explicit FileWatch(int pid);

    int Most() const { return most_; }

private:
    std::atomic<int> most_ = 0;
    std::jthread thread_;
};

/// Connections on loopback that each send one request whole and never read the answer, the next one right after, as
/// one ill-meaning client would. It stops by itself after a while, or when it is destroyed.
class Flood {
public:
    /// `clients` at once send `request` to the server on `port` of this machine, whose process is `pid`.
    Flood(int port, int pid, std::string request, int clients, std::chrono::milliseconds length);
    ~Flood();

    /// What it has seen so far.
    FloodFigures Figures() const;

private:
    void Send(std::chrono::steady_clock::time_point end);

    const int port_;
    const int pid_;
    const std::string request_;
    std::atomic<bool> is_over_ = false;
    std::atomic<int> requests_ = 0;
    FileWatch files_;
    std::vector<std::jthread> threads_;
};

/// What `pilot flood` does.
struct FloodSetup {
    int port = 0;
    int pid = 0;
    int clients = 8;
    int seconds = 10;
};

/// One account floods the server with uploads of about 1.9 MB while another asks for its profile twice a second.
FloodFigures RunFlood(const FloodSetup& setup);

/// A whole HTTP request to the server on loopback.
std::string RawRequest(std::string_view method, std::string_view path, std::string_view token = "",
                       std::string_view body = "");

/// A connection from `source`, an address of this machine such as "127.0.0.2", to the server on `port` of 127.0.0.1,
/// with `patience` for every send and receive; -1 if there is none.
int ConnectFrom(std::string_view source, int port, std::chrono::seconds patience = std::chrono::seconds(10));

/// The status of an HTTP answer that begins with `head`, its first 12 bytes or more; 0 if it is none.
int StatusOf(std::string_view head);

/// Sends a request from `source` on a connection of its own to the server on `port` of this machine, and returns the
/// answer's status and body; a status of 0 if it stalled for longer than `patience`.
std::pair<int, std::string> Ask(int port, const std::string& request,
                                std::chrono::seconds patience = std::chrono::seconds(5),
                                std::string_view source = "127.0.0.1");

/// Logs in as `name`, whose account is made at its first use; returns the session's token and the account's id.
std::pair<std::string, std::string> FloodLogIn(int port, const std::string& name);

/// A run of about 1.9 MB, near the largest that the server takes, whose ghost is noise that packs poorly.
std::string LargeUpload();

/// The peak memory of process `pid` in MiB, and how many files it has open.
double PeakMebibytesOf(int pid);
int OpenFilesOf(int pid);

}  // namespace zentrail
