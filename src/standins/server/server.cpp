#include "standins/server/server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "standins/server/http_server.h"
#include "standins/server/service.h"

namespace zentrail::server {
namespace {

using Handling = httplib::Server::HandlerResponse;

constexpr std::size_t kMaxTargetSize = 1024;

/// Splits before it unescapes, so that an escaped slash stays inside its segment.
std::vector<std::string> PathSegments(const std::string& target) {
    if (!target.starts_with('/')) return {};
    auto segments = Split(target.substr(0, target.find('?')).substr(1), '/');
    for (auto& segment : segments) segment = httplib::detail::decode_url(segment, false);
    return segments;
}

/// Moves the body, which may hold a dozen runs.
void Send(Reply reply, httplib::Response& response) {
    response.status = reply.status;
    response.body = std::move(reply.body);
    response.set_header("Content-Type", "application/json; charset=utf-8");
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
}

/// The library's own limit only covers bodies that state their size and are not compressed.
std::optional<std::string> ReadBody(const httplib::ContentReader& read, std::size_t most) {
    std::string body;
    const bool whole =
        read([&](const char* bytes, std::size_t size) { return body.append(bytes, size).size() <= most; });
    return whole ? std::optional(std::move(body)) : std::nullopt;
}

Request WithoutBody(const httplib::Request& request) {
    return {request.method, PathSegments(request.target), request.get_header_value("Token"), "", request.remote_addr};
}

/// Sends every request to `handle`, and gives the library's own refusals an error record. A body is read only as far
/// as its endpoint's limit.
void Connect(httplib::Server& http, const std::function<Reply(const Request&)>& handle) {
    const auto answer_with_body = [handle](const httplib::Request& http_request, httplib::Response& response,
                                           const httplib::ContentReader& read) {
        auto request = WithoutBody(http_request);
        auto body = ReadBody(read, MaxBodySize(request));
        if (!body) return Send(Reply::Refusal(413, "The body is too large"), response);
        request.body = std::move(*body);
        Send(handle(request), response);
    };
    http.Post("[^]*", answer_with_body);
    http.Put("[^]*", answer_with_body);

    http.set_pre_routing_handler([handle](const httplib::Request& request, httplib::Response& response) {
        if (request.target.size() > kMaxTargetSize || request.is_multipart_form_data()) {
            Send(Reply::Refusal(400, "Bad request"), response);
        } else if (request.method != "POST" && request.method != "PUT") {
            Send(handle(WithoutBody(request)), response);
        } else {
            return Handling::Unhandled;
        }
        return Handling::Handled;
    });
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) Send(Reply::Refusal(response.status, "Bad request"), response);
    });
}

/// Returns the port. The library's defaults would let two servers share it, and only five connections wait.
int Bind(httplib::Server& http, const Options& options) {
    const auto listener = std::make_shared<socket_t>();
    http.set_socket_options([listener](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    int port = options.port;
    if (port == 0) {
        port = http.bind_to_any_port(options.host);
    } else if (!http.bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port < 0 || listen(*listener, SOMAXCONN) != 0) {
        throw Error("cannot listen on {}:{}", options.host, options.port);
    }
    return port;
}

}  // namespace

Server::Server(Options options)
    : http_(std::make_unique<HttpServer>(options.threads, options.request_deadline, kMaxRunBodySize, options.proxy)) {
    http_->set_payload_max_length(kMaxRunBodySize);
    http_->set_tcp_nodelay(true);
    // An idle connection would hold a thread, and hold up the shutdown.
    http_->set_keep_alive_max_count(1);

    const bool is_ipv6 = options.host.find(':') != std::string::npos;
    url_ = fmt::format("http://{}:{}", is_ipv6 ? "[" + options.host + "]" : options.host, Bind(*http_, options));
    thread_ = std::thread(&Server::Serve, this, std::move(options));
}

Server::~Server() {
    WaitUntilServing();  // before that, the library would miss the stop
    http_->stop();
    thread_.join();
}

bool Server::WaitUntilServing() const {
    while (!http_->is_running() && !has_ended_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return has_database_ && !has_ended_;
}

void Server::Serve(const Options& options) {
    std::optional<Service> service;
    try {
        service.emplace(options);
        has_database_ = true;
    } catch (const std::exception& error) {
        Log::Error("Server: {}", error.what());
        has_failed_ = true;
    }
    Connect(*http_, [&](const Request& request) {
        return service ? service->Handle(request) : Reply::Refusal(503, "The server has no database");
    });
    http_->listen_after_bind();
    has_ended_ = true;
}

}  // namespace zentrail::server
