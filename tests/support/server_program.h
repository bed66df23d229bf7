#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <sys/wait.h>

#include "engine/core/error.h"
#include "engine/storage/assets.h"

namespace zentrail {

/// The real zentrail-server, which runs until it is stopped or this object kills it without warning.
class ServerProgram {
public:
    /// `address` is "host:port"; port 0 takes any that is free.
    explicit ServerProgram(const std::filesystem::path& data, const std::string& address = "127.0.0.1:0") {
        const auto program = Assets::ShareFolder() / "../../bin/zentrail-server";
        const auto command =
            fmt::format("echo $$; exec '{}' --data '{}' --listen {} 2>&1", program.string(), data.string(), address);
        output_.reset(popen(command.c_str(), "r"));
        char url[100] = "";
        if (std::fscanf(output_.get(), "%d Listening on %99s", &pid_, url) != 2) throw Error("no server started");
        url_ = url;
    }
    ~ServerProgram() {
        if (!has_ended_) kill(pid_, SIGKILL);
    }

    const std::string& Url() const { return url_; }
    std::string Address() const { return url_.substr(url_.rfind('/') + 1); }
    int Port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }
    int Pid() const { return pid_; }

    /// Asks it to stop, as Ctrl+C does; whether it has ended by `patience`.
    bool Stop(std::chrono::milliseconds patience) {
        kill(pid_, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + patience;
        while (!has_ended_ && std::chrono::steady_clock::now() < end) {
            has_ended_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return has_ended_;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, pclose};
    int pid_ = 0;
    bool has_ended_ = false;
    std::string url_;
};

}  // namespace zentrail
