#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/wait.h>

#include "engine/core/error.h"
#include "engine/storage/assets.h"

namespace zentrail {

/// The real zentrail-server, which runs until this object kills it without warning.
class ServerProgram {
public:
    /// `address` is "host:port"; port 0 takes any that is free. `launcher` is a command that runs the program with
    /// its arguments as its own, in the same process; `options` follow the program's other arguments.
    explicit ServerProgram(const std::filesystem::path& data, const std::string& address = "127.0.0.1:0",
                           const std::string& launcher = "", const std::string& options = "") {
        const auto program = Assets::ShareFolder() / "../../bin/zentrail-server";
        const auto command = fmt::format("echo $$; exec {} '{}' --data '{}' --listen {} {} 2>&1", launcher,
                                         program.string(), data.string(), address, options);
        output_.reset(popen(command.c_str(), "r"));
        char url[100] = "";
        if (std::fscanf(output_.get(), "%d Listening on %99s", &pid_, url) != 2) throw Error("no server started");
        url_ = url;
    }
    ~ServerProgram() {
        if (output_) kill(pid_, SIGKILL);
    }

    /// Stops it as Ctrl+C does, and returns its exit status once it has ended.
    int Stop() {
        kill(pid_, SIGTERM);
        return WEXITSTATUS(pclose(output_.release()));
    }

    const std::string& Url() const { return url_; }
    std::string Address() const { return url_.substr(url_.rfind('/') + 1); }
    int Pid() const { return pid_; }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, pclose};
    int pid_ = 0;
    std::string url_;
};

}  // namespace zentrail
