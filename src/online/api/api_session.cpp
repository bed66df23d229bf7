/*
 * Holds one login's token, user and best runs under a single mutex. The getters lock it just long
 * enough to copy a value out, so a later login or logout does not change what a caller already
 * has. LogIn checks the answer before it locks, so a rejected one leaves the earlier session in
 * place.
 */
#include "online/api/api_session.h"

#include <algorithm>

#include "engine/core/error.h"

namespace zentrail {

void APISession::LogIn(const APIRecords::LoginResponse& answer) {
    const auto is_control = [](unsigned char c) { return c < 0x20 || c == 0x7F; };
    if (answer.token.empty() || answer.user.id.empty()) throw Error("The login answer lacks a token or a user id");
    // The token becomes a header line, which a line break would end.
    if (std::ranges::any_of(answer.token, is_control)) throw Error("The login answer's token is malformed");

    const std::lock_guard lock(mutex_);
    token_ = answer.token;
    user_ = answer.user;
    runtimes_.clear();
    // Of two runs on the same level key the first is kept, since emplace does not overwrite.
    for (const auto& run : answer.runtimes) runtimes_.emplace(run.level, run);
}

void APISession::LogOut() {
    const std::lock_guard lock(mutex_);
    token_.clear();
    user_.reset();
}

std::string APISession::Token() const {
    const std::lock_guard lock(mutex_);
    return token_;
}

std::optional<APIRecords::UserObject> APISession::User() const {
    const std::lock_guard lock(mutex_);
    return user_;
}

APISession::RuntimeTable APISession::Runtimes() const {
    const std::lock_guard lock(mutex_);
    return runtimes_;
}

}  // namespace zentrail
