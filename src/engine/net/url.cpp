/*
 * Judges and builds parts of addresses: it tells whether a URL points to this machine, and escapes
 * text for use in a path.
 */
#include "engine/net/url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

namespace zentrail {
namespace {

// Lets libcurl split the URL, so the host is read the same way as in a request. A URL that does
// not parse gives an empty host.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) return "";
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return "";
    return std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get();
}

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
    const auto host = HostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// Dots are escaped too, or a segment ".." would climb out of its path.
std::string EscapePathSegment(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The cast keeps bytes above 127 from turning negative; "a.b" becomes "a%2Eb".
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace zentrail
