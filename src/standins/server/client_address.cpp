/*
 * Brings IP addresses to one spelling and groups them by client, through their binary form.
 */
#include "standins/server/client_address.h"

#include <algorithm>

#include <arpa/inet.h>

namespace zentrail::server {

std::optional<std::string> NormalAddress(std::string_view address) {
    const std::string text(address);
    in6_addr ip6{};
    in_addr ip4{};
    char normal[INET6_ADDRSTRLEN] = {};
    if (inet_pton(AF_INET, text.c_str(), &ip4) == 1) {
        inet_ntop(AF_INET, &ip4, normal, sizeof normal);
    } else if (inet_pton(AF_INET6, text.c_str(), &ip6) != 1) {
        return std::nullopt;
    } else if (IN6_IS_ADDR_V4MAPPED(&ip6)) {
        inet_ntop(AF_INET, &ip6.s6_addr[12], normal, sizeof normal);
    } else {
        inet_ntop(AF_INET6, &ip6, normal, sizeof normal);
    }
    return normal;
}

// Expects text from NormalAddress: an IPv4 address still in its IPv6 prefix would land in "::/64"
// with all others like it. Text that is no IPv6 address comes back unchanged.
std::string ClientOf(std::string_view address) {
    in6_addr ip6{};
    if (address.find(':') == std::string_view::npos || inet_pton(AF_INET6, std::string(address).c_str(), &ip6) != 1) {
        return std::string(address);
    }
    std::fill(std::begin(ip6.s6_addr) + 8, std::end(ip6.s6_addr), 0);
    char network[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &ip6, network, sizeof network);
    return std::string(network) + "/64";
}

}  // namespace zentrail::server
