#pragma once

#include <string>
#include <string_view>

namespace zentrail::server {

/// What the server keeps in place of a password: PBKDF2-HMAC-SHA256 with a random salt, both in hexadecimal.
struct PasswordHash {
    std::string salt;
    int rounds = 0;
    std::string digest;

    static PasswordHash Of(std::string_view password, int rounds);
    bool Matches(std::string_view password) const;
};

}  // namespace zentrail::server
