#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <sys/wait.h>

#include "engine/core/error.h"
#include "engine/storage/assets.h"

namespace zentrail {

/// Whether a program's peak memory tells of the program itself: the sanitizers shadow every byte and hold freed memory
/// back, so under them it says little.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kMemoryIsMeasured = false;
#else
inline constexpr bool kMemoryIsMeasured = true;
#endif

/// The real zentrail-server, which runs until it is stopped or this object kills it without warning.
class ServerProgram {
public:
    /// `address` is "host:port"; port 0 takes any that is free. `launcher` is a command that runs the program with
    /// its arguments as its own, in the same process; `options` follow the program's other arguments.
    explicit ServerProgram(const std::filesystem::path& data, const std::string& address = "127.0.0.1:0",
                           const std::string& launcher = "", const std::string& options = "") {
        const auto program = Assets::ShareFolder() / "../../bin/zentrail-server";
        const auto command = fmt::format("echo $$; exec {} '{}' --data '{}' --listen {} {} 2>&1", launcher,
                                         program.string(), data.string(), address, options);
        // A port that another server has just given up may be held for a moment by a connection of another test.
        for (int tries = 1;; ++tries) {
            const std::string said = Launch(command);
            if (said.empty()) return;
            if (tries == 20 || said.find("cannot listen") == std::string::npos) {
                throw Error("no server started: {}", said);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ~ServerProgram() {
        if (pid_ > 0) kill(pid_, SIGKILL);
    }

    const std::string& Url() const { return url_; }
    std::string Address() const { return url_.substr(url_.rfind('/') + 1); }
    int Port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }
    int Pid() const { return pid_; }

    /// Sends SIGTERM, as Ctrl+C or a service manager would, and returns the program's exit status if it ended within
    /// `allowance`.
    std::optional<int> Stop(std::chrono::milliseconds allowance = std::chrono::seconds(10)) {
        kill(pid_, SIGTERM);
        int status = 0;
        for (const auto end = std::chrono::steady_clock::now() + allowance; waitpid(pid_, &status, WNOHANG) != pid_;) {
            if (std::chrono::steady_clock::now() > end) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = 0;
        return WEXITSTATUS(status);
    }

private:
    /// Nothing once the program listens; else what it said before it ended.
    std::string Launch(const std::string& command) {
        output_.reset(popen(command.c_str(), "r"));
        char url[100] = "";
        if (std::fscanf(output_.get(), "%d Listening on %99s", &pid_, url) == 2) {
            url_ = url;
            return {};
        }
        pid_ = 0;
        std::string said;
        for (int letter = 0; (letter = std::fgetc(output_.get())) != EOF;) said += static_cast<char>(letter);
        return said.empty() ? "nothing" : said;
    }

    std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, pclose};
    int pid_ = 0;
    std::string url_;
};

}  // namespace zentrail
