#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "online/api/api_records.h"

namespace zentrail {

/// What a login has established, shared between the main thread and the requests' worker threads.
class APISession {
public:
    using RuntimeTable = std::map<std::string, APIRecords::RuntimeObject>;

    /// Takes the answer whole, or throws Error and takes none of it.
    void LogIn(const APIRecords::LoginResponse& answer);
    /// The best runs stay known.
    void LogOut();

    std::string Token() const;
    std::optional<APIRecords::UserObject> User() const;
    RuntimeTable Runtimes() const;

private:
    mutable std::mutex mutex_;
    std::string token_;
    std::optional<APIRecords::UserObject> user_;
    RuntimeTable runtimes_;
};

}  // namespace zentrail
