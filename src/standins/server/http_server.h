#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "standins/server/intake.h"

namespace zentrail::server {

/// The library's server, but its workers only see requests that have come in whole, and never wait for a client:
/// the intake reads each request and sends each answer, each by a deadline.
class HttpServer : public httplib::Server {
public:
    /// `proxy` is the address of a reverse proxy in front, whose word on the client's address is taken; empty if none.
    HttpServer(std::size_t threads, Intake::Clock::duration deadline, std::size_t most_body, std::string proxy);
    ~HttpServer() override;

private:
    /// Stops taking requests, drops those that wait and waits for those under way; the library does so when it stops
    /// listening, before the handlers go.
    void Drain();

    bool process_and_close_socket(socket_t socket) override;
    void Work();
    std::string Answer(const Intake::Work& work);

    std::unique_ptr<Intake> intake_;
    std::vector<std::jthread> workers_;
    bool is_drained_ = false;
};

}  // namespace zentrail::server
