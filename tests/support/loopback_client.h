#pragma once

#include <string>
#include <utility>

#include <httplib.h>

#include "online/api/api_records.h"

namespace zentrail {

/// A player on one loopback address, such as 127.0.0.2, who speaks to a server on 127.0.0.1 as the game does.
class LoopbackClient {
public:
    LoopbackClient(const std::string& url, const std::string& address) : http_(url) {
        http_.set_interface(address);
        http_.set_read_timeout(std::chrono::seconds(30));
    }

    /// The status and the body of the answer; 0 if there was none.
    std::pair<int, std::string> Send(const std::string& method, const std::string& path, const std::string& body = "") {
        const httplib::Headers headers{{"Token", token_}};
        const auto reply = method == "POST"  ? http_.Post(path, headers, body, "application/json")
                           : method == "PUT" ? http_.Put(path, headers, body, "application/json")
                                             : http_.Get(path, headers);
        return reply ? std::pair(reply->status, reply->body) : std::pair(0, std::string());
    }

    /// Logs in as `name`, whose account is made at its first use, and keeps the session; the status of the answer.
    int LogIn(const std::string& name, const std::string& password = "a password") {
        const auto [status, body] =
            Send("POST", "/auth/login", APIRecords::ToJson(APIRecords::LoginRequest{name, password}));
        if (status != 200) return status;
        const auto session = APIRecords::FromJson<APIRecords::LoginResponse>(body);
        token_ = session.token;
        id_ = session.user.id;
        return status;
    }

    /// Offers a run in the place of the logged-in account; the status of the answer.
    int Upload(const std::string& kind, const std::string& level, const APIRecords::RunData& run) {
        return Send("PUT", "/" + kind + "/" + id_ + "/" + level + "/2", run.ToString()).first;
    }

    const std::string& Id() const { return id_; }

private:
    httplib::Client http_;
    std::string token_;
    std::string id_;
};

}  // namespace zentrail
