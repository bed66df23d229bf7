#include "standins/server/request_head.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include <sys/socket.h>

#include "engine/core/strings.h"

namespace zentrail::server {
namespace {

constexpr std::size_t kMostHeadSize = 16 * 1024;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

/// Where each line of a header starts in a head and where its "\r\n" ends, the case of its name aside.
std::vector<std::pair<std::size_t, std::size_t>> FindHeaders(std::string_view head, std::string_view name) {
    const auto is_same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (auto start = head.find("\r\n"); start != std::string_view::npos;) {
        start += 2;
        const auto end = head.find("\r\n", start);
        if (end == std::string_view::npos) break;
        const auto line = head.substr(start, end - start);
        if (line.size() > name.size() && line[name.size()] == ':' &&
            std::ranges::equal(line.substr(0, name.size()), name, is_same)) {
            found.emplace_back(start, end + 2);
        }
        start = end;
    }
    return found;
}

std::optional<std::pair<std::size_t, std::size_t>> FindHeader(std::string_view head, std::string_view name) {
    const auto found = FindHeaders(head, name);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

/// The value of the header line that starts at `line.first`, without the blanks around it.
std::string_view ValueOf(std::string_view head, std::pair<std::size_t, std::size_t> line) {
    const auto text = head.substr(line.first, line.second - 2 - line.first);
    return Trim(text.substr(text.find(':') + 1));
}

std::size_t ContentLength(std::string_view head) {
    const auto line = FindHeader(head, "Content-Length");
    if (!line) return 0;
    return static_cast<std::size_t>(std::max(ParseInt(std::string(ValueOf(head, *line))).value_or(0), 0));
}

/// Only a body of a stated length is waited for, which is all that the game sends. A chunked one has to come with its
/// head.
void ReadHead(Held& held, std::size_t most_body) {
    if (const auto token = FindHeader(HeadOf(held), "Token")) held.token = ValueOf(HeadOf(held), *token);
    if (FindHeader(HeadOf(held), "Transfer-Encoding")) return;
    held.body_size = ContentLength(HeadOf(held));
    if (held.body_size > most_body) held.body_size = 0;

    // The go-ahead is given here, so the library must not give it again after the body.
    if (const auto expect = FindHeader(HeadOf(held), "Expect")) {
        held.bytes.erase(expect->first, expect->second - expect->first);
        held.body_start -= expect->second - expect->first;
        if (held.body_size > 0 && held.bytes.size() == held.body_start) {
            const std::string_view go_on = "HTTP/1.1 100 Continue\r\n\r\n";
            send(held.socket, go_on.data(), go_on.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
}

}  // namespace

bool IsWhole(Held& held, std::size_t most_body) {
    if (held.body_start == 0) {
        const auto end = held.bytes.find(kHeadEnd);
        if (end == std::string::npos) return held.bytes.size() > kMostHeadSize;  // for the library to refuse
        held.body_start = end + kHeadEnd.size();
        ReadHead(held, most_body);
    }
    return held.bytes.size() >= held.body_start + held.body_size;
}

std::string_view HeadOf(const Held& held) { return std::string_view(held.bytes).substr(0, held.body_start - 2); }

std::optional<std::string> ForwardedFor(std::string_view head) {
    const auto lines = FindHeaders(head, "X-Forwarded-For");
    if (lines.empty()) return std::nullopt;
    const auto value = ValueOf(head, lines.back());
    return NormalAddress(Trim(value.substr(value.rfind(',') + 1)));
}

}  // namespace zentrail::server
