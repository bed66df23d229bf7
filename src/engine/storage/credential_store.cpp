#include "engine/storage/credential_store.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/core/error.h"
#include "engine/storage/bytes.h"
#include "engine/storage/codec.h"
#include "engine/storage/files.h"

namespace zentrail {
namespace {

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

enum class Direction { kOpen = 0, kSeal = 1 };

const unsigned char* Input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

/// Sealing fills `tag`; opening checks it.
std::string RunCipher(Direction direction, std::string_view key, std::string_view nonce, std::string_view input,
                      std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    auto* cipher = owner.get();
    std::string output(input.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    const bool sealing = direction == Direction::kSeal;
    const bool ok = cipher && EVP_CipherInit(cipher, EVP_aes_256_gcm(), Input(key), Input(nonce), sealing) > 0 &&
                    EVP_CipherUpdate(cipher, out, &written, Input(input), static_cast<int>(input.size())) > 0 &&
                    (sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) > 0) &&
                    EVP_CipherFinal_ex(cipher, out + written, &written) > 0 &&
                    (!sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) > 0);
    if (!ok) throw Error(sealing ? "cannot seal the credentials" : "damaged, or sealed for another machine or user");
    return output;
}

/// The nonce, the tag, then the encrypted names and secrets.
std::string Seal(const std::map<std::string, std::string>& secrets, std::string_view key) {
    ByteWriter plain;
    for (const auto& [name, secret] : secrets) {
        plain.Text(name);
        plain.Text(secret);
    }
    const auto nonce = SecureRandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    const auto encrypted = RunCipher(Direction::kSeal, key, nonce, plain.Bytes(), tag);
    return nonce + tag + encrypted;
}

std::map<std::string, std::string> Open(std::string_view bytes, std::string_view key) {
    ByteReader sealed(bytes);
    const auto nonce = sealed.Take(kNonceSize);
    std::string tag(sealed.Take(kTagSize));
    const auto plain = RunCipher(Direction::kOpen, key, nonce, sealed.Rest(), tag);

    std::map<std::string, std::string> secrets;
    for (ByteReader in(plain); !in.Rest().empty();) {
        const auto name = in.Text();
        secrets.emplace(name, in.Text());
    }
    return secrets;
}

}  // namespace

CredentialStore::CredentialStore(std::filesystem::path file, std::string_view owner)
    : file_(std::move(file)), key_(Sha256("credential store\n" + std::string(owner))) {
    if (!std::filesystem::exists(file_)) return;
    try {
        secrets_ = Open(ReadFile(file_), key_);
    } catch (const Error& error) {
        SetAside(file_, error.what());
        was_lost_ = true;
    }
}

std::optional<std::string> CredentialStore::Get(const std::string& name) const {
    const auto found = secrets_.find(name);
    return found == secrets_.end() ? std::nullopt : std::optional(found->second);
}

void CredentialStore::Set(const std::string& name, std::string secret) {
    auto changed = secrets_;
    changed[name] = std::move(secret);
    ReplaceFile(file_, Seal(changed, key_), FileAccess::kOwnerOnly);
    secrets_ = std::move(changed);
}

}  // namespace zentrail
