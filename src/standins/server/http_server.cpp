#include "standins/server/http_server.h"

#include <algorithm>
#include <utility>

namespace zentrail::server {
namespace {

/// Each worker has one request under way and two waiting: enough that none waits for the next to come in, and few
/// enough that a request behind a full queue is answered long before its client gives up. A server of few workers,
/// such as the game's own, still has room for all that a game sends at once.
constexpr std::size_t kQueuedPerWorker = 2;
constexpr std::size_t kFewestQueued = 16;

/// Runs each task on the thread that accepts connections, which only hands them to the intake.
class AtOnce : public httplib::TaskQueue {
public:
    explicit AtOnce(std::function<void()> on_shutdown) : on_shutdown_(std::move(on_shutdown)) {}

    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { on_shutdown_(); }

private:
    std::function<void()> on_shutdown_;
};

/// A request that has been read whole, and the answer that is written for it, to be sent by the intake.
class ReadRequest : public httplib::Stream {
public:
    explicit ReadRequest(const Intake::Work& work)
        : socket_(work.socket), request_(work.request), address_(work.address) {}

    std::string& Answer() { return answer_; }

    bool is_readable() const override { return read_ < request_.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, size_t size) override {
        const auto count = request_.copy(bytes, size, read_);
        read_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        answer_.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = address_;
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
    const std::string& address_;
    std::size_t read_ = 0;
    std::string answer_;
};

}  // namespace

HttpServer::HttpServer(std::size_t threads, Intake::Clock::duration deadline, std::size_t most_body, std::string proxy)
    : intake_(std::make_unique<Intake>(deadline, most_body, std::max(threads * kQueuedPerWorker, kFewestQueued),
                                       std::move(proxy))) {
    new_task_queue = [this] { return new AtOnce([this] { Drain(); }); };
    for (std::size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

HttpServer::~HttpServer() { Drain(); }

void HttpServer::Drain() {
    if (std::exchange(is_drained_, true)) return;
    intake_->Stop();
    workers_.clear();
    intake_.reset();
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    intake_->Add(socket);
    return true;
}

void HttpServer::Work() {
    while (auto work = intake_->Next()) intake_->Answer(work->socket, Answer(*work));
}

std::string HttpServer::Answer(const Intake::Work& work) {
    ReadRequest stream(work);
    bool is_closed = false;
    process_request(stream, true, is_closed, [](httplib::Request&) {});
    return std::move(stream.Answer());
}

}  // namespace zentrail::server
