/*
 * Sends on and closes raw sockets without waiting for the peer. Close, Cut and Refuse give up the
 * descriptor, as does SendMore when it returns true; the caller must then forget the number, which
 * the system may hand to another connection.
 */
#include "standins/server/sockets.h"

#include <cerrno>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "standins/server/client_address.h"

namespace zentrail::server {

void Close(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

void Cut(int socket) {
    // Lingering for zero seconds makes close drop unsent data and reset the connection.
    const linger at_once{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    close(socket);
}

void Refuse(int socket, std::string_view status, std::string_view reason) {
    const auto body = fmt::format(R"({{"error":"{}"}})", reason);
    const auto reply = fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: {}\r\nConnection: close\r\n"
        "\r\n{}",
        status, body.size(), body);
    // One attempt without waiting, its result ignored, so that a slow peer cannot hold up the
    // server. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
    send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    Close(socket);
}

void RefuseAsBusy(int socket) { Refuse(socket, "503 Service Unavailable", "The server is busy; try again"); }

bool SendMore(int socket, std::string_view bytes, std::size_t& sent) {
    const auto count = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    // The socket stays open and `sent` unchanged, for a later call to go on. If 600 of 1000 bytes
    // go out, that call starts at 600; once the rest is out, or on another error, the connection
    // is closed.
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return false;
    if (count > 0) sent += static_cast<std::size_t>(count);
    if (count > 0 && sent < bytes.size()) return false;
    Close(socket);
    return true;
}

std::string PeerAddress(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&peer)->sin_addr, text, sizeof text);
    } else if (peer.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr, text, sizeof text);
    }
    return NormalAddress(text).value_or("");
}

}  // namespace zentrail::server
