#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standins/server/share_connections.h"

namespace zentrail::server {

/// Whether the request has come in whole: its head, and the body of the length that the head states. Once the head is
/// in, it is read for where the body starts, the body's size and the session, and a client that waits for the go-ahead
/// gets it. A body larger than `most_body` is not waited for, and left to the library to refuse by its length.
bool IsWhole(Held& held, std::size_t most_body);

/// The head of a request whose head is in, without its last line break.
std::string_view HeadOf(const Held& held);

/// The address that a proxy in front put last in the head's last X-Forwarded-For line, which is the peer that the
/// proxy took the request from, in the form of NormalAddress; nothing if there is no such address.
std::optional<std::string> ForwardedFor(std::string_view head);

}  // namespace zentrail::server
