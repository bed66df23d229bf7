#pragma once

#include <chrono>
#include <memory>

#include <httplib.h>

#include "standins/server/intake.h"

namespace zentrail::server {

/// The library's server, but its workers only see requests that have come in whole, and each connection has a deadline
/// for its request to come in and for its answer to go out.
class HttpServer : public httplib::Server {
public:
    HttpServer(std::size_t threads, Intake::Clock::duration deadline, std::size_t most_body);
    ~HttpServer() override;

private:
    /// Stops taking requests and waits for the answers under way; the library does so when it stops listening, before
    /// the handlers go.
    void Drain();

    bool process_and_close_socket(socket_t socket) override;
    void Answer(socket_t socket, const std::string& request);

    const Intake::Clock::duration deadline_;
    httplib::ThreadPool workers_;
    std::unique_ptr<Intake> intake_;
    bool is_drained_ = false;
};

}  // namespace zentrail::server
