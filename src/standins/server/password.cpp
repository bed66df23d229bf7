/*
 * Hashes passwords for storage and checks them later. Both ways go through Derive, so a candidate
 * matches only if salt, rounds and encoding are the same as when the hash was made.
 */
#include "standins/server/password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/core/error.h"
#include "engine/storage/codec.h"

namespace zentrail::server {
namespace {

std::string Derive(std::string_view password, std::string_view salt, int rounds) {
    std::string key(32, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                           EVP_sha256(), static_cast<int>(key.size()), reinterpret_cast<unsigned char*>(key.data()))) {
        throw Error("hashing a password failed");
    }
    return HexEncode(key);
}

}  // namespace

PasswordHash PasswordHash::Of(std::string_view password, int rounds) {
    // The hexadecimal text itself, not the 16 bytes behind it, is what Derive takes as salt;
    // decoding it first would invalidate stored hashes.
    const auto salt = HexEncode(SecureRandomBytes(16));
    return {salt, rounds, Derive(password, salt, rounds)};
}

bool PasswordHash::Matches(std::string_view password) const {
    // Uses the stored rounds, so hashes made at another cost still match.
    const auto candidate = Derive(password, salt, rounds);
    return candidate.size() == digest.size() && CRYPTO_memcmp(candidate.data(), digest.data(), digest.size()) == 0;
}

}  // namespace zentrail::server
