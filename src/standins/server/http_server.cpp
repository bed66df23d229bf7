#include "standins/server/http_server.h"

#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zentrail::server {
namespace {

/// Runs each task on the thread that accepts connections, which only hands them to the intake.
class AtOnce : public httplib::TaskQueue {
public:
    explicit AtOnce(std::function<void()> on_shutdown) : on_shutdown_(std::move(on_shutdown)) {}

    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { on_shutdown_(); }

private:
    std::function<void()> on_shutdown_;
};

/// A request that has been read whole, and the connection that its answer goes back on by a deadline.
class ReadRequest : public httplib::Stream {
public:
    ReadRequest(socket_t socket, const std::string& request, Intake::Clock::time_point deadline)
        : socket_(socket), request_(request), deadline_(deadline) {}

    bool is_readable() const override { return read_ < request_.size(); }

    bool is_writable() const override {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Intake::Clock::now()).count();
        pollfd polled{socket_, POLLOUT, 0};
        return wait > 0 && poll(&polled, 1, static_cast<int>(wait)) > 0 && (polled.revents & POLLOUT) != 0;
    }

    ssize_t read(char* bytes, size_t size) override {
        const auto count = request_.copy(bytes, size, read_);
        read_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        return send(socket_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return socket_; }

private:
    socket_t socket_;
    const std::string& request_;
    std::size_t read_ = 0;
    Intake::Clock::time_point deadline_;
};

}  // namespace

HttpServer::HttpServer(std::size_t threads, Intake::Clock::duration deadline, std::size_t most_body)
    : deadline_(deadline), workers_(threads) {
    new_task_queue = [this] { return new AtOnce([this] { Drain(); }); };
    intake_ = std::make_unique<Intake>(
        [this](int socket, std::string request) {
            workers_.enqueue([this, socket, request = std::move(request)] { Answer(socket, request); });
        },
        deadline, most_body);
}

HttpServer::~HttpServer() { Drain(); }

void HttpServer::Drain() {
    if (std::exchange(is_drained_, true)) return;
    intake_.reset();
    workers_.shutdown();
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    intake_->Add(socket);
    return true;
}

void HttpServer::Answer(socket_t socket, const std::string& request) {
    ReadRequest stream(socket, request, Intake::Clock::now() + deadline_);
    bool is_closed = false;
    process_request(stream, true, is_closed, [](httplib::Request&) {});
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace zentrail::server
