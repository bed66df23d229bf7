#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentrail::server {

/// The usual text of an IP address, such as "127.0.0.2" or "2001:db8::1", IPv4 without the IPv6 prefix that a
/// dual-stack socket gives it; nothing if it is none.
std::optional<std::string> NormalAddress(std::string_view address);

/// Whom an address counts for in every share of the server: an IPv4 address itself, and an IPv6 address by its /64
/// network, which one household is given whole, such as "2001:db8:1:2::/64".
std::string ClientOf(std::string_view address);

}  // namespace zentrail::server
