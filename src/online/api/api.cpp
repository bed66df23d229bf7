/*
 * Turns each server operation into an HTTP request that runs on a worker thread and comes back as
 * a Future. The public methods describe their request in a Call and pass Send a function that
 * picks the result out of the parsed answer. Send fills in the address and headers, and
 * Call::Exchange fetches the body and throws on failure. Send catches what is thrown, logs it and
 * gives a fallback, so callers see an empty result, NaN or the device's time. Login and Logout
 * also change the shared session, from which later requests take their token.
 */
#include "online/api/api.h"

#include <limits>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/platform/platform.h"
#include "foundation/service.h"
#include "online/api/api_logger.h"
#include "online/api/upload_policy.h"

namespace zentrail {
namespace {

/// A failure that is logged as a plain line with the request's address.
struct Refusal : Error {
    using Error::Error;
};

// Puts a slash before each escaped segment: Path("users", "42") gives "/users/42".
std::string Path(const auto&... segments) { return (("/" + EscapePathSegment(segments)) + ...); }

/// A record without an id was not really there, whatever the status said.
template <class Record>
Record WithId(Record record) {
    if (record.id.empty()) throw Error("The answer lacks an id");
    return record;
}

std::string IdOf(const API::IdResponse& answer) { return WithId(answer).id; }

// The server's own reason out of an error body. If the body cannot be read as an error record, the
// parser's message serves as the reason when may_be_malformed is set; otherwise the parser's error
// goes on to Send, which logs it without the address.
std::string RefusalReason(std::string_view body, bool may_be_malformed) {
    try {
        return API::FromJson<API::ErrorResponse>(body).error;
    } catch (const Error& error) {
        if (!may_be_malformed) throw;
        return error.what();
    }
}

}  // namespace

/// One operation's request, and how it is to be logged.
struct API::Call {
    // A view that the worker still reads after the caller has returned, so it must point to text
    // that lasts, such as a literal.
    std::string_view name;
    std::string method;
    std::string path;
    std::string body;
    /// Takes the place of `name` in the success line.
    std::string_view success_name;
    /// An error body that is no error record is logged with the address, like a proper one.
    bool always_logs_address = false;
    // Writes the request's body, not the answer's, to the game's log, and only after a status of
    // 200.
    bool logs_body = false;

    /// The body of the answer; throws unless its status is 200.
    std::string Exchange(const HttpRequest& request, std::stop_token stop) const {
        HttpResponse response = Platform::Current().Fetch(request, std::move(stop));
        if (response.status == 0) throw Error(response.error);
        if (response.status != 200) throw Refusal(RefusalReason(response.body, always_logs_address));
        if (logs_body) Log::Info("{}", request.body);
        // A member of a local is not moved by a plain return, so without the move the whole body
        // would be copied.
        return std::move(response.body);
    }
};

/// On the worker thread, `take` turns the response record into the result, or `fallback` makes one.
template <class Response, class Take, class Fallback>
auto API::Send(Call call, Take take, Fallback fallback) {
    using Result = std::invoke_result_t<Fallback>;
    APILogger::LogFormat("{} requested", call.name);
    HttpRequest request{.method = call.method, .url = _baseURL + call.path, .body = std::move(call.body)};
    if (!request.body.empty()) request.headers.push_back("Content-Type: application/json; charset=utf-8");
    // The token is read here, on the calling thread: a login that ends later does not change a
    // request already made.
    if (const auto token = Token(); !token.empty()) request.headers.push_back("Token: " + token);

    // The job holds copies of the request, the call and both functions, and nothing of the API
    // object, so it can outlast that object.
    return Future<Result>::Run([=](std::stop_token stop) -> Result {
        try {
            // `take` runs inside the try, so an answer that it rejects is logged as a failure and
            // never as a success.
            Result result = take(FromJson<Response>(call.Exchange(request, stop)));
            APILogger::LogFormat("{} successful", call.success_name.empty() ? call.name : call.success_name);
            return result;
        } catch (const Refusal& refusal) {
            // This clause stands before the general one, which would log a Refusal as an error
            // without its address.
            APILogger::LogFormat("{}: {}", request.url, refusal.what());
        } catch (const std::exception& error) {
            // After a stop was asked for, an error such as a broken-off fetch is expected and not
            // worth a line. The fallback is still returned.
            if (!stop.stop_requested()) APILogger::LogException(error);
        }
        return fallback();
    });
}

template <class Response, class Take>
auto API::Send(Call call, Take take) {
    // The fallback's type decides the result's type. Here it is an empty optional around whatever
    // `take` returns, so a `take` that gives a string makes an optional string.
    return Send<Response>(std::move(call), take, [] { return std::optional<std::invoke_result_t<Take, Response>>(); });
}

// The paths begin with a slash, so those at the end of the base are dropped, however many there
// are.
API::API(std::string base_url) : _baseURL(std::move(base_url)) {
    while (_baseURL.ends_with('/')) _baseURL.pop_back();
}

void API::OnCreate() { KeepFirst(Instance, *this); }

// The request log lives in memory; it is written out when the focus goes and read back when it
// returns.
void API::OnFocus(bool has_focus) { has_focus ? APILogger::Load() : APILogger::Save(); }

bool API::IsReachable() const { return IsLoopbackUrl(_baseURL) || Platform::Current().IsOnline(); }

bool API::ShouldUpload(const RuntimeObject& run) const {
    // A copy of the table, which must live until the call below has used the pointer into it. A
    // level without a stored run gives null.
    const auto runtimes = Runtimes();
    const auto stored = runtimes.find(run.level);
    return IsWorthUploading(forceUpdateChampionship, run, stored != runtimes.end() ? &stored->second : nullptr);
}

API::Answer<API::UserObject> API::Login() {
    const auto body = ToJson(LoginRequest{username_, password_});
    return Send<LoginResponse>(
        {.name = "Login", .method = "POST", .path = "/auth/login", .body = body, .always_logs_address = true},
        [session = session_](const LoginResponse& answer) {
            // Runs on the worker before the result is handed over, so whoever receives the user
            // also finds the new token in place. The captured shared pointer keeps the session
            // alive until then.
            session->LogIn(answer);
            return answer.user;
        });
}

API::Answer<std::string> API::Logout() {
    return Send<LogoutResponse>({"Logout", "GET", "/auth/logout"}, [session = session_](const LogoutResponse& answer) {
        // Comes before LogOut because it throws when the id is missing, and the session then stays
        // logged in.
        auto id = IdOf(answer);
        session->LogOut();
        return id;
    });
}

API::Answer<API::UserObject> API::GetUser(std::string_view id) {
    return Send<UserObject>({"GetUser", "GET", Path("users", id)}, WithId<UserObject>);
}

API::Answer<std::string> API::UpdateUser(std::string_view id, const UserObject::Data& data) {
    return Send<UpdateUserResponse>({"UpdateUser", "PUT", Path("users", id), ToJson(data)}, IdOf);
}

API::Answer<API::AdventureObject> API::GetAdventure(std::string_view user_id, std::string_view level) {
    return Send<AdventureObject>({"GetAdventure", "GET", Path("adventures", user_id, level)}, WithId<AdventureObject>);
}

API::Answer<std::string> API::UpdateAdventure(std::string_view user_id, std::string_view level, int version,
                                              const AdventureObject::Data& run) {
    const auto path = Path("adventures", user_id, level, std::to_string(version));
    return Send<UpdateAdvantureResponse>({"UpdateAdventure", "PUT", path, ToJson(run)}, IdOf);
}

API::Answer<API::ChampionshipObject> API::GetChampionship(std::string_view user_id, std::string_view level) {
    const auto path = Path("championships", user_id, level);
    return Send<ChampionshipObject>({"GetChampionship", "GET", path}, WithId<ChampionshipObject>);
}

API::Answer<std::string> API::UpdateChampionship(std::string_view user_id, std::string_view level, int version,
                                                 const ChampionshipObject::Data& run) {
    const auto path = Path("championships", user_id, level, std::to_string(version));
    return Send<UpdateChampionshipResponse>(
        {.name = "UpdateChampionship", .method = "PUT", .path = path, .body = ToJson(run), .always_logs_address = true},
        IdOf);
}

API::Answer<std::vector<API::ChampionshipObject>> API::GetOpponents(const GetOpponentsRequest& request) {
    return Send<GetOpponentsResponse>(
        {.name = "GetOpponents", .method = "POST", .path = "/opponents", .body = ToJson(request), .logs_body = true},
        [](GetOpponentsResponse answer) { return std::move(answer.opponents); });
}

// After a failure the result is NaN, which is unequal even to itself, so callers have to test for
// it with isnan. The success line says "GetTimeTrialRequest", the other lines "GetTimeTrial".
Future<float> API::GetTimeTrial(const GetTimeTrialRequest& request) {
    return Send<GetTimeTrialResponse>(
        {"GetTimeTrial", "POST", "/time-trial", ToJson(request), "GetTimeTrialRequest"},
        [](const GetTimeTrialResponse& answer) { return answer.runtime; }, std::numeric_limits<float>::quiet_NaN);
}

Future<DateTime> API::GetServerTime() {
    const auto parse = [](const GetServerTimeResponse& answer) {
        const auto time = DateTime::Parse(answer.time);
        // Throwing sends an unreadable time down the same path as a failed request, to the
        // device's clock.
        if (!time) throw Error("The answer lacks a valid time");
        return *time;
    };
    return Send<GetServerTimeResponse>({"GetServerTime", "GET", "/server-time"}, parse, DateTime::Now);
}

}  // namespace zentrail
