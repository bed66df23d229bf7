#pragma once

#include <string>
#include <string_view>

namespace zentrail::server {

/// Closes a connection after what was sent on it has gone out.
void Close(int socket);

/// Closes at once, and throws away what the system still holds of an answer.
void Cut(int socket);

/// Answers as the server answers every refusal, with an error record, and closes the connection.
void Refuse(int socket, std::string_view status, std::string_view reason);

/// Refuses with status 503, for a request that the server has no room for.
void RefuseAsBusy(int socket);

/// Sends what it can of `bytes` from `sent` on, without waiting, and counts it in `sent`. Whether they have gone out
/// whole or the connection is closed, and so the connection has been closed.
bool SendMore(int socket, std::string_view bytes, std::size_t& sent);

/// The IP address of the connection's peer, in the form of NormalAddress; empty if it has none.
std::string PeerAddress(int socket);

}  // namespace zentrail::server
