#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zentrail {

/// Secrets by name, in a file that only its owner can read, sealed with AES-256-GCM.
class CredentialStore {
public:
    /// The key derives from `owner`, a text that stands for this machine and user. A file that was tampered with, or
    /// sealed for another owner, is set aside and the store starts empty.
    CredentialStore(std::filesystem::path file, std::string_view owner);

    /// Whether there was a file that could not be opened, so that the secrets in it are gone.
    bool WasLost() const { return was_lost_; }

    std::optional<std::string> Get(const std::string& name) const;
    /// The secret is on disk when this returns. Throws Error if it cannot be written.
    void Set(const std::string& name, std::string secret);

private:
    std::filesystem::path file_;
    std::string key_;
    std::map<std::string, std::string> secrets_;
    bool was_lost_ = false;
};

}  // namespace zentrail
