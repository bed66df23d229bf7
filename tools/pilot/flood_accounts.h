#pragma once

#include <map>
#include <string>

namespace zentrail {

/// What `pilot flood-accounts` does.
struct AccountFloodSetup {
    int port = 0;
    int clients = 8;
    int seconds = 15;
};

/// What the server answered while one address made new accounts.
struct AccountFloodFigures {
    /// The flood's logins by status; 0 counts those that got no answer.
    std::map<int, int> flood;
    /// The returning player's logins by status, and the slowest of them.
    std::map<int, int> returning;
    double slowest_ms = 0;

    std::string ToJson() const;
};

/// Threads on 127.0.0.2 make a new account with every login, as fast as the server answers, while a player who has an
/// account logs in from 127.0.0.3 five times a second; all to the server on `port` of this machine.
AccountFloodFigures RunAccountFlood(const AccountFloodSetup& setup);

}  // namespace zentrail
